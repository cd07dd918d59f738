#pragma once

// Where the parts of a chart go in a given size: the legend, the axes' labels
// and titles, and the plot area between them. Text sizes come from the
// caller, so the layout stays free of painting.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/rendering/natives/chart/ChartModel.h"

#include <QRectF>

namespace zuv::ui::chart {

// How one axis shows, its settings and defaults applied.
struct AxisLook {
    bool shown = true;
    bool gridLines = true;
    bool ticks = true;
    kit::Color labelColor = kit::Color::primary();
    kit::Color gridColor = kit::Color::gray().opacity(0.3);
    std::string title;
};
AxisLook axisLook(const std::optional<view::ChartAxisConfig>& config);

enum class Anchor { TopCenter, MiddleLeft, MiddleRight };

struct AxisLabel {
    QPointF at;
    std::string text;
    Anchor anchor = Anchor::TopCenter;  // the point of the text that sits at `at`
};

struct LegendItem {
    QRectF swatch;
    QPointF textAt;  // middle left
    std::size_t series = 0;
};

struct ChartLayout {
    QRectF plot;
    AxisLook x, y;
    std::vector<std::size_t> shownCategories;  // labelled and gridded, thinned to fit
    std::vector<AxisLabel> xLabels, yLabels;
    std::optional<AxisLabel> xTitle, yTitle;
    std::vector<LegendItem> legend;

    double categoryCenter(std::size_t category, std::size_t count) const;
    double bandWidth(std::size_t count) const;
    double valueY(const ValueScale& scale, double value) const;
};

using MeasureText = std::function<QSizeF(const std::string&)>;

ChartLayout layoutChart(const ChartModel& model, const QRectF& bounds, const MeasureText& measure);

}  // namespace zuv::ui::chart
