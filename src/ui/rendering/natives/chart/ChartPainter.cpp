#include "ui/rendering/natives/chart/ChartPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "ui/rendering/builders/Gradients.h"
#include "ui/rendering/modifiers/ViewColors.h"
#include "ui/rendering/natives/chart/ChartLayout.h"
#include "ui/rendering/natives/chart/SectorPath.h"

#include "kit/fonts/FontResolver.h"
#include "kit/paint/GradientBrush.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTextLayout>

namespace zuv::ui::chart {

namespace {

constexpr double kLabelSize = 10;
constexpr double kBarShare = 0.6;   // of a category's band
constexpr double kRectShare = 0.8;  // likewise, for rectangles
constexpr double kRectHeight = 20;
constexpr double kTickLength = 4;

// A channel's gradient fields read through accessors, as a node's properties are.
struct ChannelGeometry {
    const view::GradientGeometry& fields;
#define ZUV_CHANNEL_ACCESSOR(Kind, name)              \
    auto name() const {                               \
        return fields.name ? &*fields.name : nullptr; \
    }
    ZUV_GRADIENT_GEOMETRY_FIELDS(ZUV_CHANNEL_ACCESSOR)
#undef ZUV_CHANNEL_ACCESSOR
};

class Painter {
  public:
    Painter(QPainter& p, const ChartModel& model, const kit::Environment& env)
        : p_(p),
          model_(model),
          env_(env),
          font_(kit::FontResolver::resolve(kit::Font::system(kLabelSize))),
          metrics_(font_, kit::FontResolver::referenceDevice()) {}

    void paint(const QRectF& rect) {
        if (model_.chartBackground) p_.fillRect(rect, env_.resolve(*model_.chartBackground));
        layout_ = layoutChart(model_, rect, [this](const std::string& text) {
            return metrics_.size(Qt::TextSingleLine, QString::fromStdString(text));
        });
        if (model_.plotBackground) p_.fillRect(layout_.plot, env_.resolve(*model_.plotBackground));
        paintGrid();
        paintMarks();
        paintAxes();
        paintLegend();
    }

  private:
    QColor colorOf(const Foreground& fg) const { return env_.resolve(fg.color); }

    QBrush brushOf(const Foreground& fg) const {
        if (fg.kind != Foreground::Kind::Gradient) return colorOf(fg);
        const view::PlottableField& channel = *fg.gradient;
        kit::Gradient colors = kit::Gradient::evenly({kit::Color::clear()});
        if (channel.colors) {
            std::vector<kit::Color> list;
            for (const std::string& name : *channel.colors) list.push_back(zuvColor(name));
            colors = kit::Gradient::evenly(list);
        }
        // The model admits only the kinds this mark may take.
        const auto kind = gradientKindNamed(*channel.gradientType);
        return kit::gradientBrush(gradientFill(kind.value_or(kit::GradientKind::Linear),
                                               std::move(colors), ChannelGeometry{channel}),
                                  layout_.plot, env_);
    }

    void paintGrid() {
        const std::size_t count = model_.categories.size();
        if (layout_.y.shown && layout_.y.gridLines) {
            p_.setPen(QPen(env_.resolve(layout_.y.gridColor), 0.5));
            for (double tick : model_.y.ticks) {
                const double y = layout_.valueY(model_.y, tick);
                p_.drawLine(QPointF(layout_.plot.left(), y), QPointF(layout_.plot.right(), y));
            }
        }
        if (layout_.x.shown && layout_.x.gridLines) {
            p_.setPen(QPen(env_.resolve(layout_.x.gridColor), 0.5));
            for (std::size_t i : layout_.shownCategories) {
                const double x = layout_.categoryCenter(i, count);
                p_.drawLine(QPointF(x, layout_.plot.top()), QPointF(x, layout_.plot.bottom()));
            }
        }
    }

    QPointF pointOf(const Mark& mark, double value) const {
        return {layout_.categoryCenter(*mark.category, model_.categories.size()),
                layout_.valueY(model_.y, value)};
    }

    // Node by node, in the order the chart lists them, so later marks lie on
    // top; lines and areas join the marks of one series in row order.
    void paintMarks() {
        std::vector<std::vector<std::vector<const Mark*>>> groups(model_.specs.size());
        std::vector<std::vector<const Mark*>> singles(model_.specs.size());
        std::unordered_map<std::uint64_t, std::size_t> groupOf;
        std::unordered_map<const Mark*, double> sectorStart;
        double sectorTotal = 0;
        for (const Mark& mark : model_.marks) {
            const MarkKind kind = model_.specs[mark.spec].kind;
            if (kind == MarkKind::Line || kind == MarkKind::Area) {
                const std::uint64_t series = mark.foreground.kind == Foreground::Kind::Series
                                                 ? mark.foreground.series + 1
                                                 : 0;
                auto& ofSpec = groups[mark.spec];
                const auto [found, added] =
                    groupOf.emplace((std::uint64_t(mark.spec) << 32) | series, ofSpec.size());
                if (added) ofSpec.emplace_back();
                ofSpec[found->second].push_back(&mark);
                continue;
            }
            singles[mark.spec].push_back(&mark);
            if (kind == MarkKind::Sector && sectorShare(mark) > 0) {
                sectorStart[&mark] = sectorTotal;
                sectorTotal += sectorShare(mark);
            }
        }
        p_.save();
        p_.setClipRect(layout_.plot.adjusted(-2, -2, 2, 2), Qt::IntersectClip);
        for (std::size_t spec = 0; spec < model_.specs.size(); ++spec) {
            for (const auto& group : groups[spec]) paintGroup(group);
            for (const Mark* mark : singles[spec]) {
                switch (model_.specs[spec].kind) {
                    case MarkKind::Bar:
                        paintBar(*mark);
                        break;
                    case MarkKind::Point:
                        paintPoint(*mark);
                        break;
                    case MarkKind::Rule:
                        paintRule(*mark);
                        break;
                    case MarkKind::Rect:
                        paintRect(*mark);
                        break;
                    case MarkKind::Sector:
                        if (const auto start = sectorStart.find(mark); start != sectorStart.end())
                            paintSector(*mark, start->second / sectorTotal,
                                        sectorShare(*mark) / sectorTotal);
                        break;
                    default:
                        break;
                }
            }
        }
        p_.restore();
    }

    // What a sector counts towards the whole: positive finite angles only.
    static double sectorShare(const Mark& mark) {
        return *mark.value > 0 && std::isfinite(*mark.value) ? *mark.value : 0;
    }

    static void addCurve(QPainterPath& path, const std::vector<CurveSegment>& segments) {
        for (const CurveSegment& s : segments) {
            if (s.cubic) {
                path.cubicTo(s.c1, s.c2, s.to);
            } else {
                path.lineTo(s.to);
            }
        }
    }

    void paintGroup(const std::vector<const Mark*>& group) {
        const MarkSpec& spec = model_.specs[group.front()->spec];
        const Foreground& fg = group.front()->foreground;
        std::vector<QPointF> upper;
        upper.reserve(group.size());
        for (const Mark* mark : group) {
            upper.push_back(
                pointOf(*mark, spec.kind == MarkKind::Area ? mark->high : *mark->value));
        }
        if (spec.kind == MarkKind::Line) {
            const QPen pen(brushOf(fg), spec.lineWidth, Qt::SolidLine, Qt::FlatCap,
                           Qt::SvgMiterJoin);
            p_.setPen(pen);
            p_.setBrush(Qt::NoBrush);
            if (spec.interpolation == Interpolation::Linear) {
                p_.drawPolyline(upper.data(), int(upper.size()));
                return;
            }
            QPainterPath path(upper.front());
            addCurve(path, curveThrough(upper, spec.interpolation));
            p_.drawPath(path);
            return;
        }
        std::vector<QPointF> lower;
        for (auto it = group.rbegin(); it != group.rend(); ++it)
            lower.push_back(pointOf(**it, (*it)->low));
        QPainterPath area(upper.front());
        addCurve(area, curveThrough(upper, spec.interpolation));
        area.lineTo(lower.front());
        addCurve(area, curveThrough(lower, spec.interpolation));
        area.closeSubpath();
        p_.save();
        p_.setOpacity(p_.opacity() * std::clamp(spec.opacity, 0.0, 1.0));
        p_.fillPath(area, brushOf(fg));
        p_.restore();
    }

    QRectF bandRect(const Mark& mark, double share, double top, double bottom) const {
        const double width = layout_.bandWidth(model_.categories.size()) * share;
        const double x = layout_.categoryCenter(*mark.category, model_.categories.size());
        return QRectF(QPointF(x - width / 2, top), QPointF(x + width / 2, bottom)).normalized();
    }

    void fillRounded(const QRectF& box, double radius, const QColor& color) {
        QPainterPath path;
        const double r = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
        path.addRoundedRect(box, r, r);
        p_.fillPath(path, color);
    }

    void paintBar(const Mark& mark) {
        const QRectF box = bandRect(mark, kBarShare, layout_.valueY(model_.y, mark.high),
                                    layout_.valueY(model_.y, mark.low));
        fillRounded(box, model_.specs[mark.spec].cornerRadius, colorOf(mark.foreground));
    }

    void paintRect(const Mark& mark) {
        const double y = layout_.valueY(model_.y, *mark.value);
        const QRectF box = bandRect(mark, kRectShare, y - kRectHeight / 2, y + kRectHeight / 2);
        fillRounded(box, model_.specs[mark.spec].cornerRadius, colorOf(mark.foreground));
    }

    void paintPoint(const Mark& mark) {
        const double radius = std::sqrt(std::max(0.0, model_.specs[mark.spec].symbolSize)) / 2;
        p_.setPen(Qt::NoPen);
        p_.setBrush(colorOf(mark.foreground));
        p_.drawEllipse(pointOf(mark, *mark.value), radius, radius);
    }

    void paintRule(const Mark& mark) {
        p_.setPen(QPen(colorOf(mark.foreground), model_.specs[mark.spec].lineWidth, Qt::SolidLine,
                       Qt::FlatCap));
        const QRectF& plot = layout_.plot;
        if (mark.value) {
            const double y = layout_.valueY(model_.y, *mark.value);
            p_.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        } else {
            const double x = layout_.categoryCenter(*mark.category, model_.categories.size());
            p_.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
    }

    // A slice clockwise from the top: it starts `from` of the way round and
    // takes `share` of the turn, its corners rounded by the mark's corner radius.
    void paintSector(const Mark& mark, double from, double share) {
        const MarkSpec& spec = model_.specs[mark.spec];
        const double radius = std::min(layout_.plot.width(), layout_.plot.height()) / 2;
        const double outer = radius * std::max(0.0, spec.outerRadius);
        const double inner = radius * std::clamp(spec.innerRadius, 0.0, spec.outerRadius);
        const double start = -std::numbers::pi / 2 + from * 2 * std::numbers::pi;
        p_.fillPath(sectorPath(layout_.plot.center(), inner, outer, start,
                               share * 2 * std::numbers::pi, spec.cornerRadius),
                    colorOf(mark.foreground));
    }

    void drawLabel(const AxisLabel& label, const QColor& color) {
        const QPointF at = label.at;
        const Anchor anchor = label.anchor;
        QTextLayout layout(QString::fromStdString(label.text), font_,
                           kit::FontResolver::referenceDevice());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid()) line.setNumColumns(int(label.text.size()) + 1);
        layout.endLayout();
        if (!line.isValid()) return;
        const double width = line.naturalTextWidth(), height = line.height();
        QPointF topLeft = at - QPointF(width / 2, 0);
        if (anchor == Anchor::MiddleLeft) topLeft = at - QPointF(0, height / 2);
        if (anchor == Anchor::MiddleRight) topLeft = at - QPointF(width, height / 2);
        p_.setPen(color);
        layout.draw(&p_, topLeft);
    }

    void paintAxes() {
        const QRectF& plot = layout_.plot;
        const std::size_t count = model_.categories.size();
        if (layout_.x.shown && layout_.x.ticks) {
            p_.setPen(QPen(env_.resolve(layout_.x.gridColor), 0.5));
            for (std::size_t i : layout_.shownCategories) {
                const double x = layout_.categoryCenter(i, count);
                p_.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTickLength));
            }
        }
        if (layout_.y.shown && layout_.y.ticks) {
            p_.setPen(QPen(env_.resolve(layout_.y.gridColor), 0.5));
            for (double tick : model_.y.ticks) {
                const double y = layout_.valueY(model_.y, tick);
                p_.drawLine(QPointF(plot.right(), y), QPointF(plot.right() + kTickLength, y));
            }
        }
        const QColor xColor = env_.resolve(layout_.x.labelColor);
        const QColor yColor = env_.resolve(layout_.y.labelColor);
        for (const AxisLabel& label : layout_.xLabels) drawLabel(label, xColor);
        for (const AxisLabel& label : layout_.yLabels) drawLabel(label, yColor);
        if (layout_.xTitle) drawLabel(*layout_.xTitle, xColor);
        if (layout_.yTitle) drawLabel(*layout_.yTitle, yColor);
    }

    void paintLegend() {
        const QColor text = env_.resolve(kit::Color::secondary());
        for (const LegendItem& item : layout_.legend) {
            p_.setPen(Qt::NoPen);
            p_.setBrush(env_.resolve(seriesColor(item.series)));
            p_.drawEllipse(item.swatch);
            drawLabel({item.textAt, model_.series[item.series], Anchor::MiddleLeft}, text);
        }
    }

    QPainter& p_;
    const ChartModel& model_;
    const kit::Environment& env_;
    QFont font_;
    QFontMetricsF metrics_;
    ChartLayout layout_;
};

}  // namespace

void paintChart(QPainter& painter, const QRectF& rect, const ChartModel& model,
                const kit::Environment& env) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Painter(painter, model, env).paint(rect);
    painter.restore();
}

}  // namespace zuv::ui::chart
