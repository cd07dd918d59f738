#include "ui/rendering/natives/chart/ChartModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_map>

#include "ui/rendering/modifiers/ViewColors.h"
#include "ui/rendering/natives/chart/ChartTable.h"

namespace zuv::ui::chart {

namespace {

using view::PlottableField;
using view::ViewType;

constexpr std::size_t kTargetTicks = 5;

std::optional<MarkKind> kindOf(ViewType type) {
    switch (type) {
        case ViewType::lineMark:
            return MarkKind::Line;
        case ViewType::barMark:
            return MarkKind::Bar;
        case ViewType::areaMark:
            return MarkKind::Area;
        case ViewType::pointMark:
            return MarkKind::Point;
        case ViewType::ruleMark:
            return MarkKind::Rule;
        case ViewType::rectMark:
            return MarkKind::Rect;
        case ViewType::sectorMark:
            return MarkKind::Sector;
        default:
            return std::nullopt;
    }
}

double orDefault(const double* value, double fallback) {
    return value ? *value : fallback;
}

MarkSpec specOf(MarkKind kind, const ViewNode& node) {
    const view::Props& p = *node.props;
    MarkSpec spec;
    spec.kind = kind;
    spec.id = node.id;
    if (p.interpolation()) spec.interpolation = interpolationNamed(*p.interpolation());
    spec.lineWidth = orDefault(p.lineWidth(), kind == MarkKind::Rule ? 1 : 2);
    spec.symbolSize = orDefault(p.symbolSize(), 100);
    spec.cornerRadius = orDefault(p.cornerRadius(), 0);
    spec.innerRadius = orDefault(p.innerRadius(), 0);
    spec.outerRadius = orDefault(p.outerRadius(), 1);
    spec.opacity = orDefault(p.opacity(), 1);
    return spec;
}

// Which foreground choices each kind takes.
struct Choices {
    bool gradient = false;
    bool angular = false;
    bool color = false;
};

Choices choicesOf(MarkKind kind) {
    switch (kind) {
        case MarkKind::Line:
            return {true, false, true};
        case MarkKind::Area:
            return {true, true, true};
        case MarkKind::Bar:
            return {false, false, true};
        default:
            return {};
    }
}

class Resolver {
  public:
    Resolver(const ColumnTable& table, ChartModel& model) : table_(table), model_(model) {}

    void add(std::size_t specIndex, const ViewNode& node, std::size_t row) {
        const MarkSpec& spec = model_.specs[specIndex];
        const view::Props& p = *node.props;
        Mark mark;
        mark.spec = specIndex;
        mark.row = row;
        if (spec.kind == MarkKind::Sector) {
            mark.value = numberOf(p.angle(), row);
            if (!mark.value) return;
        } else if (spec.kind == MarkKind::Rule) {
            mark.value = numberOf(p.y(), row);
            if (!mark.value) {
                mark.category = categoryOf(p.x(), row);
                if (!mark.category) return;
            }
        } else {
            const auto x = textOf(p.x(), row);
            const auto y = numberOf(p.y(), row);
            if (!x || !y) return;
            mark.category = indexIn(model_.categories, categoryIndex_, *x);
            mark.value = y;
        }
        if (spec.kind == MarkKind::Rule) {
            mark.foreground.color = defaultMarkColor();
        } else {
            mark.foreground = foregroundOf(spec.kind, p, row);
        }
        model_.marks.push_back(mark);
    }

  private:
    std::optional<std::string> textOf(const PlottableField* channel, std::size_t row) const {
        if (!channel || !channel->field) return std::nullopt;
        return table_.text(*channel->field, row);
    }

    std::optional<double> numberOf(const PlottableField* channel, std::size_t row) const {
        if (!channel || !channel->field) return std::nullopt;
        return table_.number(*channel->field, row);
    }

    std::optional<std::size_t> categoryOf(const PlottableField* channel, std::size_t row) {
        const auto x = textOf(channel, row);
        if (!x) return std::nullopt;
        return indexIn(model_.categories, categoryIndex_, *x);
    }

    static std::size_t indexIn(std::vector<std::string>& names,
                               std::unordered_map<std::string, std::size_t>& index,
                               const std::string& name) {
        const auto [found, added] = index.emplace(name, names.size());
        if (added) names.push_back(name);
        return found->second;
    }

    Foreground foregroundOf(MarkKind kind, const view::Props& p, std::size_t row) {
        Foreground fg;
        fg.color = defaultMarkColor();
        const PlottableField* channel = p.foregroundStyle();
        if (!channel) return fg;
        if (const auto series = textOf(channel, row)) {
            fg.kind = Foreground::Kind::Series;
            fg.series = indexIn(model_.series, seriesIndex_, *series);
            fg.color = seriesColor(fg.series);
            return fg;
        }
        const Choices choices = choicesOf(kind);
        if (choices.gradient && channel->gradientType) {
            const std::string& type = *channel->gradientType;
            if (type == "LinearGradient" || type == "RadialGradient" ||
                (choices.angular && type == "AngularGradient")) {
                fg.kind = Foreground::Kind::Gradient;
                fg.gradient = channel;
            }
            return fg;
        }
        if (choices.color && channel->color) {
            fg.kind = Foreground::Kind::Color;
            fg.color = zuvColor(*channel->color);
        }
        return fg;
    }

    const ColumnTable& table_;
    ChartModel& model_;
    std::unordered_map<std::string, std::size_t> categoryIndex_, seriesIndex_;
};

// Bars and areas of one category pile up in content order, those below zero
// downwards from it.
void stack(ChartModel& model) {
    std::map<std::pair<int, std::size_t>, std::pair<double, double>> tops;
    for (Mark& mark : model.marks) {
        const MarkKind kind = model.specs[mark.spec].kind;
        if (kind != MarkKind::Bar && kind != MarkKind::Area) continue;
        auto& [up, down] = tops[{int(kind), *mark.category}];
        double& top = *mark.value >= 0 ? up : down;
        mark.low = top;
        top += *mark.value;
        mark.high = top;
    }
}

double niceStep(double span) {
    const double raw = span / double(kTargetTicks);
    const double magnitude = std::pow(10, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (raw <= factor * magnitude) return factor * magnitude;
    }
    return 10 * magnitude;
}

ValueScale scaleOver(const ChartModel& model) {
    double lower = 0, upper = 0;
    auto take = [&](double v) {
        if (!std::isfinite(v)) return;
        lower = std::min(lower, v);
        upper = std::max(upper, v);
    };
    for (const Mark& mark : model.marks) {
        const MarkKind kind = model.specs[mark.spec].kind;
        if (kind == MarkKind::Sector || !mark.value) continue;
        if (kind == MarkKind::Bar || kind == MarkKind::Area) {
            take(mark.low);
            take(mark.high);
        } else {
            take(*mark.value);
        }
    }
    ValueScale scale;
    if (upper - lower <= 0 || !std::isfinite(upper - lower)) upper = lower + 1;
    const double step = niceStep(upper - lower);
    scale.lower = std::floor(lower / step) * step;
    scale.upper = std::ceil(upper / step) * step;
    for (double t = scale.lower; t <= scale.upper + step / 2; t += step) scale.ticks.push_back(t);
    return scale;
}

}  // namespace

double ValueScale::fraction(double value) const {
    return upper > lower ? (value - lower) / (upper - lower) : 0;
}

LegendPosition legendPositionNamed(const std::string* name) {
    if (!name) return LegendPosition::Automatic;
    static constexpr std::array<std::pair<std::string_view, LegendPosition>, 4> names{{
        {"top", LegendPosition::Top},
        {"bottom", LegendPosition::Bottom},
        {"leading", LegendPosition::Leading},
        {"trailing", LegendPosition::Trailing},
    }};
    for (const auto& [text, position] : names) {
        if (text == *name) return position;
    }
    return LegendPosition::Automatic;
}

bool ChartModel::showsLegend() const {
    if (legend && legend->hidden.value_or(false)) return false;
    return !series.empty();
}

ChartModel resolveChart(const ViewNode& chart, const ColumnTable& table) {
    ChartModel model;
    const view::Props& p = *chart.props;
    if (p.xAxis()) model.xAxis = *p.xAxis();
    if (p.yAxis()) model.yAxis = *p.yAxis();
    if (p.legend()) model.legend = *p.legend();
    if (p.chartBackground()) model.chartBackground = zuvColor(*p.chartBackground());
    if (p.plotBackground()) model.plotBackground = zuvColor(*p.plotBackground());

    std::vector<std::pair<std::size_t, const ViewNode*>> marks;  // spec index, node
    if (chart.children) {
        for (const Shared<ViewNode>& child : *chart.children) {
            const auto kind = kindOf(child->type);
            if (!kind) continue;
            marks.emplace_back(model.specs.size(), &*child);
            model.specs.push_back(specOf(*kind, *child));
        }
    }
    const std::size_t rows = table.rowsToRead(chart.props->chartData()->rowCount);
    Resolver resolver(table, model);
    for (std::size_t row = 0; row < rows; ++row) {
        for (const auto& [spec, node] : marks) resolver.add(spec, *node, row);
    }
    stack(model);
    model.y = scaleOver(model);
    model.cartesian = model.specs.empty() ||
                      std::any_of(model.specs.begin(), model.specs.end(),
                                  [](const MarkSpec& s) { return s.kind != MarkKind::Sector; });
    return model;
}

kit::Color seriesColor(std::size_t index) {
    static const std::array<kit::Color, 8> palette{
        kit::Color::rgb(0, 122 / 255.0, 1),
        kit::Color::rgb(52 / 255.0, 199 / 255.0, 89 / 255.0),
        kit::Color::rgb(1, 149 / 255.0, 0),
        kit::Color::rgb(175 / 255.0, 82 / 255.0, 222 / 255.0),
        kit::Color::rgb(1, 59 / 255.0, 48 / 255.0),
        kit::Color::rgb(90 / 255.0, 200 / 255.0, 250 / 255.0),
        kit::Color::rgb(1, 204 / 255.0, 0),
        kit::Color::rgb(1, 45 / 255.0, 85 / 255.0)};
    return palette[index % palette.size()];
}

kit::Color defaultMarkColor() {
    return seriesColor(0);
}

}  // namespace zuv::ui::chart
