#include "ui/rendering/natives/chart/ChartDrawing.h"

#include "ui/rendering/natives/chart/ChartPainter.h"

namespace zuv::ui::chart {

ChartDrawing::ChartDrawing(Shared<ViewNode> node, ChartModel model)
    : node_(std::move(node)), model_(std::move(model)) {}

void ChartDrawing::paint(QPainter& painter, const QRectF& rect, const kit::Environment& env) const {
    paintChart(painter, rect, model_, env);
}

std::string ChartDrawing::describe() const {
    return "chart, " + std::to_string(model_.marks.size()) + " marks, " +
           std::to_string(model_.categories.size()) + " categories, " +
           std::to_string(model_.series.size()) + " series";
}

}  // namespace zuv::ui::chart
