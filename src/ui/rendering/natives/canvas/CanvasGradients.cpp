#include "ui/rendering/natives/canvas/CanvasGradients.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "ui/rendering/natives/canvas/CanvasColors.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace zuv::ui::canvas {

namespace {

using view::GradientConfig;

constexpr int kWedges = 360;

std::optional<QPointF> pointOf(const std::optional<std::vector<double>>& numbers) {
    if (!numbers || numbers->size() < 2) return std::nullopt;
    return QPointF((*numbers)[0], (*numbers)[1]);
}

std::vector<QColor> colorsOf(const GradientConfig& gradient) {
    std::vector<QColor> colors;
    colors.reserve(gradient.colors.size());
    for (const std::string& text : gradient.colors) colors.push_back(hexColor(text));
    return colors;
}

// One position per colour: `stops` when they match the colours one to one,
// else the colours spread evenly. Qt wants them within 0…1 and in order.
QGradientStops stopsOf(const GradientConfig& gradient) {
    const std::vector<QColor> colors = colorsOf(gradient);
    const bool given = gradient.stops && gradient.stops->size() == colors.size();
    QGradientStops stops;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const double even = colors.size() == 1 ? 0 : double(i) / double(colors.size() - 1);
        const double at = given ? (*gradient.stops)[i] : even;
        stops.append({std::isfinite(at) ? std::clamp(at, 0.0, 1.0) : even, colors[i]});
    }
    std::stable_sort(
        stops.begin(), stops.end(),
        [](const QGradientStop& a, const QGradientStop& b) { return a.first < b.first; });
    return stops;
}

void paintBrush(QPainter& painter, QGradient& brushGradient, const GradientConfig& gradient,
                const QRectF& area) {
    const QGradientStops stops = stopsOf(gradient);
    if (stops.isEmpty()) return;
    if (stops.size() == 1) {
        painter.fillRect(area, stops.front().second);
        return;
    }
    brushGradient.setStops(stops);
    brushGradient.setSpread(QGradient::PadSpread);
    painter.fillRect(area, QBrush(brushGradient));
}

}  // namespace

void fillWithGradient(QPainter& painter, const GradientConfig& gradient, const QRectF& area) {
    if (gradient.type == "linear") {
        QLinearGradient linear(
            pointOf(gradient.start).value_or(QPointF(0, 0)),
            pointOf(gradient.end).value_or(QPointF(area.width(), area.height())));
        paintBrush(painter, linear, gradient, area);
    } else if (gradient.type == "radial") {
        const QPointF center = pointOf(gradient.center).value_or(area.center());
        const double radius = gradient.radius.value_or(std::min(area.width(), area.height()) / 2);
        QRadialGradient radial(center, radius, pointOf(gradient.focus).value_or(center), 0);
        paintBrush(painter, radial, gradient, area);
    } else if (gradient.type == "sweep") {
        drawSweepGradient(painter, gradient, area);
    }
}

void drawSweepGradient(QPainter& painter, const GradientConfig& gradient, const QRectF& area) {
    const QPointF center = pointOf(gradient.center).value_or(area.center());
    const double reach = std::max(area.width(), area.height());
    const double first = gradient.startAngle.value_or(0);
    const double last = gradient.endAngle.value_or(2 * std::numbers::pi);
    const double step = (last - first) / kWedges;
    if (!std::isfinite(first) || !std::isfinite(step) || !std::isfinite(reach)) return;
    const std::vector<QColor> colors = colorsOf(gradient);
    std::vector<double> stops;
    if (gradient.stops) {
        stops = *gradient.stops;
    } else {
        for (std::size_t i = 0; i < colors.size(); ++i) {
            stops.push_back(colors.size() == 1 ? 0 : double(i) / double(colors.size() - 1));
        }
    }
    auto rim = [&](double angle) {
        return center + reach * QPointF(std::cos(angle), std::sin(angle));
    };
    painter.save();
    painter.setPen(Qt::NoPen);
    // Neighbouring wedges share edges; without antialiasing no seam shows between them.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < kWedges; ++i) {
        const double a = first + i * step, b = a + step;
        QPainterPath wedge(center);
        wedge.lineTo(rim(a));
        // The chord misses the arc by under reach·(1 − cos(½°)); enough
        // when the wedge reaches past the area as it does.
        wedge.lineTo(rim(b));
        wedge.closeSubpath();
        painter.setBrush(interpolateColor(colors, stops, double(i) / kWedges));
        painter.drawPath(wedge);
    }
    painter.restore();
}

QColor interpolateColor(const std::vector<QColor>& colors, const std::vector<double>& stops,
                        double t) {
    if (colors.empty()) return Qt::black;
    if (colors.size() == 1 || stops.empty()) return colors.front();
    const std::size_t nc = colors.size(), np = stops.size();
    std::size_t k = 0;
    if (np >= 2) {
        for (std::size_t i = 0; t > stops[i + 1];) {
            if (i + 1 == np - 1) {
                k = std::min(nc - 2, np - 1);
                break;
            }
            ++i;
            k = std::min(nc - 2, i);
        }
    }
    const double lo = stops[k], hi = stops[std::min(np - 1, k + 1)];
    const double f = lo < hi ? (t - lo) / (hi - lo) : 0;
    const QColor& a = colors[k];
    const QColor& b = colors[std::min(nc - 1, k + 1)];
    auto mix = [f](float from, float to) {
        return float(std::clamp(from + (to - from) * f, 0.0, 1.0));
    };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()),
                            mix(a.blueF(), b.blueF()), mix(a.alphaF(), b.alphaF()));
}

}  // namespace zuv::ui::canvas
