// The chart: the node's column table and mark children resolved into a
// model, drawn by us. Every build writes its two diagnostic lines; the
// column names inside the second take the debug form's list brackets.

#include <memory>
#include <string>

#include "ui/rendering/Builders.h"
#include "ui/rendering/natives/chart/ChartDrawing.h"
#include "ui/rendering/natives/chart/ChartTable.h"
#include "utils/DebugPrint.h"

namespace zuv::ui {

namespace {

// Charts take the space they are offered; this is what they ask for without an offer.
const QSizeF kIdealSize{300, 200};

std::string describe(const view::ChartData* data) {
    if (!data) return "nil";
    return "ChartData(columnsJson: \"" + data->columnsJson +
           "\", rowCount: " + std::to_string(data->rowCount) + ")";
}

}  // namespace

kit::View build::chart(const DynamicView& source) {
    const ViewNode& n = source.node();
    const view::ChartData* data = n.props->chartData();
    debugPrint("[buildChart] chartData: " + describe(data) + ", children: " +
               (n.children ? std::to_string(n.children->size()) : std::string("nil")));
    if (!data) return kit::text("Chart: No data");

    const chart::ColumnTable table = chart::ColumnTable::parse(data->columnsJson);
    chart::ChartModel model = chart::resolveChart(n, table);
    debugPrint("[Chart] rowCount: " + std::to_string(data->rowCount) +
               ", marks: " + std::to_string(n.children ? n.children->size() : 0) +
               ", columns: " + debugLine(table.names()));
    kit::NativeContent content;
    content.idealSize = kIdealSize;
    content.drawing = std::make_shared<chart::ChartDrawing>(source.sharedNode(), std::move(model));
    return kit::native(kit::ViewKind::Chart, std::move(content));
}

// The marks are read by their chart (chart::resolveChart); alone they show nothing.
#define ZUV_MARK_BUILDER(enumerator)                  \
    kit::View build::enumerator(const DynamicView&) { \
        return kit::empty();                          \
    }
ZUV_MARK_BUILDER(lineMark)
ZUV_MARK_BUILDER(barMark)
ZUV_MARK_BUILDER(areaMark)
ZUV_MARK_BUILDER(pointMark)
ZUV_MARK_BUILDER(ruleMark)
ZUV_MARK_BUILDER(rectMark)
ZUV_MARK_BUILDER(sectorMark)
#undef ZUV_MARK_BUILDER

}  // namespace zuv::ui
