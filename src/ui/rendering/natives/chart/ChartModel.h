#pragma once

// A chart node resolved for drawing: the marks of every row, their colours,
// the category and value scales with their ticks, and the stacks of bars and
// areas. Pure data: the layout and the painter read it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/ViewNode.h"
#include "ui/rendering/natives/chart/ChartCurves.h"

#include "kit/values/Color.h"

namespace zuv::ui::chart {

class ColumnTable;

enum class MarkKind { Line, Bar, Area, Point, Rule, Rect, Sector };

// How a mark is coloured in one row.
struct Foreground {
    enum class Kind { Default, Series, Gradient, Color };
    Kind kind = Kind::Default;
    std::size_t series = 0;  // index into ChartModel::series
    kit::Color color = kit::Color::black();
    const view::PlottableField* gradient = nullptr;  // the channel, owned by the node
};

// The settings of one mark node, with their defaults applied.
struct MarkSpec {
    MarkKind kind = MarkKind::Line;
    std::string id;
    Interpolation interpolation = Interpolation::Linear;
    double lineWidth = 2;  // rules: 1
    double symbolSize = 100;
    double cornerRadius = 0;
    double innerRadius = 0, outerRadius = 1;
    double opacity = 1;
};

// One mark of one row.
struct Mark {
    std::size_t spec = 0;
    std::size_t row = 0;
    std::optional<std::size_t> category;  // x; rules across the plot have none
    std::optional<double> value;          // y, or the sector's angle
    double low = 0, high = 0;             // bars and areas: the stacked span
    Foreground foreground;
};

// A value axis: its domain and round ticks.
struct ValueScale {
    double lower = 0, upper = 1;
    std::vector<double> ticks;
    double fraction(double value) const;  // 0 at the lower end, 1 at the upper
};

enum class LegendPosition { Automatic, Top, Bottom, Leading, Trailing };
LegendPosition legendPositionNamed(const std::string* name);

struct ChartModel {
    std::vector<MarkSpec> specs;
    std::vector<Mark> marks;              // row by row, each row's marks in node order
    std::vector<std::string> categories;  // in order of first appearance
    std::vector<std::string> series;      // likewise
    ValueScale y;
    bool cartesian = false;  // false when only sectors (or nothing) show: no axes

    std::optional<view::ChartAxisConfig> xAxis, yAxis;
    std::optional<view::ChartLegendConfig> legend;
    std::optional<kit::Color> chartBackground, plotBackground;

    bool showsLegend() const;
};

// Reads rows 0 … min(rowCount, longest column) − 1 of `table` for every mark
// child of `chart` (children of other types are left out).
ChartModel resolveChart(const ViewNode& chart, const ColumnTable& table);

// The colour of series `index` in the chart's palette, and of marks without one.
kit::Color seriesColor(std::size_t index);
kit::Color defaultMarkColor();

}  // namespace zuv::ui::chart
