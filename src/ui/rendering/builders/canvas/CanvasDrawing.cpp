#include "ui/rendering/builders/canvas/CanvasDrawing.h"

#include "ui/rendering/builders/canvas/CanvasSurface.h"

namespace zuv::ui::canvas {

CanvasDrawing::CanvasDrawing(std::vector<view::DrawCommand> commands,
                             std::optional<QColor> background)
    : commands_(std::move(commands)), background_(background) {}

void CanvasDrawing::paint(QPainter& painter, const QRectF& rect,
                          const platform::views::Environment&) const {
    paintCanvas(painter, rect, background_, commands_);
}

std::string CanvasDrawing::describe() const {
    std::string text = "canvas, " + std::to_string(commands_.size()) + " commands";
    if (background_) text += ", background " + background_->name(QColor::HexArgb).toStdString();
    return text;
}

}  // namespace zuv::ui::canvas
