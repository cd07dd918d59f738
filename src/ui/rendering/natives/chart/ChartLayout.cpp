#include "ui/rendering/natives/chart/ChartLayout.h"

#include <algorithm>
#include <cmath>

#include "ui/rendering/components/NumberText.h"
#include "ui/rendering/modifiers/ViewColors.h"

namespace zuv::ui::chart {

namespace {

constexpr double kGap = 4;
constexpr double kSwatch = 8;
constexpr double kItemGap = 12;
constexpr double kTickLength = 4;
// Category labels measured to thin them out; more would only cost time.
constexpr std::size_t kMeasuredLabels = 256;

std::string tickText(double value) {
    std::string text = numberText(value);
    if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

// Legend items along the top or bottom edge, wrapping into rows; or down the
// leading or trailing edge. Gives the space the legend takes.
QRectF placeLegend(const ChartModel& model, LegendPosition position, const QRectF& bounds,
                   const MeasureText& measure, std::vector<LegendItem>& items) {
    const double lineHeight = measure("Ag").height();
    std::vector<double> widths;
    for (const std::string& name : model.series) {
        widths.push_back(kSwatch + kGap + measure(name).width());
    }
    const bool vertical =
        position == LegendPosition::Leading || position == LegendPosition::Trailing;
    if (vertical) {
        const double width = *std::max_element(widths.begin(), widths.end());
        const double left =
            position == LegendPosition::Leading ? bounds.left() : bounds.right() - width;
        double y = bounds.top();
        for (std::size_t i = 0; i < widths.size(); ++i, y += lineHeight) {
            items.push_back({QRectF(left, y + (lineHeight - kSwatch) / 2, kSwatch, kSwatch),
                             QPointF(left + kSwatch + kGap, y + lineHeight / 2), i});
        }
        return QRectF(left, bounds.top(), width, bounds.height());
    }
    // Rows first at the top; moved to the bottom edge afterwards.
    double x = bounds.left(), y = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (x > bounds.left() && x + widths[i] > bounds.right()) {
            x = bounds.left();
            y += lineHeight;
        }
        items.push_back({QRectF(x, y + (lineHeight - kSwatch) / 2, kSwatch, kSwatch),
                         QPointF(x + kSwatch + kGap, y + lineHeight / 2), i});
        x += widths[i] + kItemGap;
    }
    const double height = y + lineHeight;
    const double top = position == LegendPosition::Top ? bounds.top() : bounds.bottom() - height;
    for (LegendItem& item : items) {
        item.swatch.translate(0, top);
        item.textAt.ry() += top;
    }
    return QRectF(bounds.left(), top, bounds.width(), height);
}

QRectF without(const QRectF& bounds, const QRectF& taken, LegendPosition position) {
    QRectF rest = bounds;
    switch (position) {
        case LegendPosition::Top:
            rest.setTop(taken.bottom() + kGap);
            break;
        case LegendPosition::Leading:
            rest.setLeft(taken.right() + kGap);
            break;
        case LegendPosition::Trailing:
            rest.setRight(taken.left() - kGap);
            break;
        default:
            rest.setBottom(taken.top() - kGap);
    }
    return rest;
}

}  // namespace

AxisLook axisLook(const std::optional<view::ChartAxisConfig>& config) {
    AxisLook look;
    if (!config) return look;
    if (config->hidden.value_or(false)) {
        look.shown = false;
        return look;
    }
    look.ticks = false;
    look.gridLines = config->gridLines.value_or(false);
    if (config->labelColor) look.labelColor = zuvColor(*config->labelColor);
    if (config->gridColor) look.gridColor = zuvColor(*config->gridColor);
    look.title = config->label.value_or("");
    return look;
}

double ChartLayout::bandWidth(std::size_t count) const {
    return count ? plot.width() / double(count) : plot.width();
}

double ChartLayout::categoryCenter(std::size_t category, std::size_t count) const {
    return plot.left() + (double(category) + 0.5) * bandWidth(count);
}

double ChartLayout::valueY(const ValueScale& scale, double value) const {
    return plot.bottom() - scale.fraction(value) * plot.height();
}

ChartLayout layoutChart(const ChartModel& model, const QRectF& bounds, const MeasureText& measure) {
    ChartLayout layout;
    QRectF rest = bounds.adjusted(kGap, kGap, -kGap, -kGap);
    if (model.showsLegend()) {
        const LegendPosition position =
            model.legend
                ? legendPositionNamed(model.legend->position ? &*model.legend->position : nullptr)
                : LegendPosition::Automatic;
        rest = without(rest, placeLegend(model, position, rest, measure, layout.legend), position);
    }
    layout.x = axisLook(model.xAxis);
    layout.y = axisLook(model.yAxis);
    if (!model.cartesian) {
        layout.x.shown = layout.y.shown = false;
        layout.plot = rest;
        return layout;
    }
    const double lineHeight = measure("Ag").height();
    if (layout.y.shown && !layout.y.title.empty()) rest.setTop(rest.top() + lineHeight + kGap);
    if (layout.x.shown) {
        rest.setBottom(rest.bottom() - lineHeight - kGap - (layout.x.ticks ? kTickLength : 0));
        if (!layout.x.title.empty()) rest.setBottom(rest.bottom() - lineHeight - kGap);
    }
    std::vector<std::string> tickTexts;
    if (layout.y.shown) {
        double widest = 0;
        for (double tick : model.y.ticks) {
            tickTexts.push_back(tickText(tick));
            widest = std::max(widest, measure(tickTexts.back()).width());
        }
        rest.setRight(rest.right() - widest - kGap - (layout.y.ticks ? kTickLength : 0));
    }
    layout.plot = rest.width() > 0 && rest.height() > 0 ? rest : QRectF(rest.topLeft(), QSizeF());

    const std::size_t count = model.categories.size();
    if (count) {
        double widest = 0;
        const std::size_t measured = std::min(count, kMeasuredLabels);
        for (std::size_t i = 0; i < measured; ++i) {
            widest = std::max(widest, measure(model.categories[i * count / measured]).width());
        }
        const double band = layout.bandWidth(count);
        const std::size_t stride =
            band > 0 ? std::max<std::size_t>(1, std::size_t(std::ceil((widest + kGap) / band)))
                     : count;
        for (std::size_t i = 0; i < count; i += stride) layout.shownCategories.push_back(i);
    }
    if (layout.x.shown) {
        const double top = layout.plot.bottom() + kGap + (layout.x.ticks ? kTickLength : 0);
        for (std::size_t i : layout.shownCategories) {
            layout.xLabels.push_back(
                {{layout.categoryCenter(i, count), top}, model.categories[i], Anchor::TopCenter});
        }
        if (!layout.x.title.empty()) {
            layout.xTitle =
                AxisLabel{{layout.plot.center().x(), top + lineHeight + kGap}, layout.x.title};
        }
    }
    if (layout.y.shown) {
        const double left = layout.plot.right() + kGap + (layout.y.ticks ? kTickLength : 0);
        for (std::size_t i = 0; i < model.y.ticks.size(); ++i) {
            layout.yLabels.push_back({{left, layout.valueY(model.y, model.y.ticks[i])},
                                      tickTexts[i],
                                      Anchor::MiddleLeft});
        }
        if (!layout.y.title.empty()) {
            // Above the value labels, ending at the chart's trailing edge.
            layout.yTitle =
                AxisLabel{{bounds.right() - kGap, layout.plot.top() - kGap - lineHeight / 2},
                          layout.y.title,
                          Anchor::MiddleRight};
        }
    }
    return layout;
}

}  // namespace zuv::ui::chart
