#include "ui/rendering/natives/canvas/CommandPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "ui/rendering/natives/canvas/CanvasColors.h"
#include "ui/rendering/natives/canvas/CanvasGradients.h"
#include "ui/rendering/natives/canvas/CanvasPaths.h"

namespace zuv::ui::canvas {

namespace {

using view::BezierCommand;
using view::DrawCommand;
using view::PathElement;

// Qt's SVG miter bevels a join longer than the limit (in stroke widths), as
// the usual miter does; its plain miter would cut the point off instead.
constexpr double kMiterLimit = 10;
constexpr Qt::PenJoinStyle kMiter = Qt::SvgMiterJoin;

Qt::PenCapStyle capOf(std::string_view name) {
    if (name == "round") return Qt::RoundCap;
    if (name == "square") return Qt::SquareCap;
    return Qt::FlatCap;
}

Qt::PenJoinStyle joinOf(const std::optional<std::string>& name) {
    if (name == "round") return Qt::RoundJoin;
    if (name == "bevel") return Qt::BevelJoin;
    return kMiter;
}

QPen penOf(QColor color, double width, Qt::PenCapStyle cap = Qt::FlatCap,
           Qt::PenJoinStyle join = kMiter) {
    QPen pen(color, std::max(0.0, width), Qt::SolidLine, cap, join);
    pen.setMiterLimit(kMiterLimit);
    return pen;
}

std::optional<QPointF> pointOf(const std::vector<double>& numbers) {
    if (numbers.size() < 2) return std::nullopt;
    return QPointF(numbers[0], numbers[1]);
}

void fillAndStroke(CommandTarget& target, QPainterPath path, const DrawCommand& command,
                   Qt::PenJoinStyle join = kMiter) {
    QPainter& p = target.painter;
    path.setFillRule(Qt::WindingFill);
    if (command.fill) {
        if (const auto* color = std::get_if<std::string>(&command.fill->form)) {
            p.fillPath(path, hexColor(*color));
        } else {
            p.save();
            p.setClipPath(path, Qt::IntersectClip);
            fillWithGradient(p, std::get<view::GradientConfig>(command.fill->form),
                             path.boundingRect());
            p.restore();
        }
    }
    if (command.stroke) {
        p.strokePath(path, penOf(hexColor(*command.stroke), command.strokeWidth.value_or(1),
                                 Qt::FlatCap, join));
    }
}

bool drawRect(CommandTarget& t, const DrawCommand& c) {
    if (!c.x || !c.y || !c.width || !c.height) return true;
    fillAndStroke(t, rectPath(QRectF(*c.x, *c.y, *c.width, *c.height), c.cornerRadius.value_or(0)),
                  c);
    return true;
}

void drawEllipseIn(CommandTarget& t, const DrawCommand& c, QPointF center, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(center, rx, ry);
    fillAndStroke(t, path, c);
}

bool drawCircle(CommandTarget& t, const DrawCommand& c) {
    if (c.cx && c.cy && c.radius) drawEllipseIn(t, c, {*c.cx, *c.cy}, *c.radius, *c.radius);
    return true;
}

bool drawEllipse(CommandTarget& t, const DrawCommand& c) {
    if (c.cx && c.cy && c.rx && c.ry) drawEllipseIn(t, c, {*c.cx, *c.cy}, *c.rx, *c.ry);
    return true;
}

bool drawLine(CommandTarget& t, const DrawCommand& c) {
    if (!c.x1 || !c.y1 || !c.x2 || !c.y2) return true;
    const QColor color = c.stroke ? hexColor(*c.stroke) : QColor(Qt::black);
    const Qt::PenCapStyle cap = c.lineCap ? capOf(*c.lineCap) : Qt::FlatCap;
    t.painter.setPen(penOf(color, c.strokeWidth.value_or(1), cap));
    t.painter.drawLine(QPointF(*c.x1, *c.y1), QPointF(*c.x2, *c.y2));
    return true;
}

bool drawArc(CommandTarget& t, const DrawCommand& c) {
    if (!c.cx || !c.cy || !c.radius || !c.startAngle || !c.endAngle) return true;
    const bool platformClockwise = !c.clockwise.value_or(true);
    PathBuilder path;
    path.arc({*c.cx, *c.cy}, *c.radius, *c.startAngle,
             arcSweep(*c.startAngle, *c.endAngle, platformClockwise));
    if (!path.finite()) return false;
    fillAndStroke(t, path.take(), c);
    return true;
}

bool drawPath(CommandTarget& t, const DrawCommand& c) {
    auto path = polylinePath(c);
    if (!path) return true;
    if (!path->finite()) return false;
    fillAndStroke(t, path->take(), c, joinOf(c.lineJoin));
    return true;
}

bool drawBezier(CommandTarget& t, const DrawCommand& c) {
    auto path = bezierPath(c);
    if (!path) return true;
    if (!path->finite()) return false;
    fillAndStroke(t, path->take(), c);
    return true;
}

bool drawPoints(CommandTarget& t, const DrawCommand& c) {
    if (!c.points || c.points->empty()) return true;
    const QColor color = c.stroke ? hexColor(*c.stroke) : QColor(Qt::black);
    const double width = c.strokeWidth.value_or(2);
    const auto& capName = c.strokeCap ? c.strokeCap : c.lineCap;
    const QPen pen = penOf(color, width, capName ? capOf(*capName) : Qt::RoundCap);
    const std::string mode = c.pointMode.value_or("points");
    const auto& points = *c.points;
    QPainter& p = t.painter;
    if (mode == "points") {
        const double radius = c.strokeWidth ? *c.strokeWidth / 2 : 1;
        QPainterPath dots;
        for (const auto& numbers : points) {
            if (const auto at = pointOf(numbers)) dots.addEllipse(*at, radius, radius);
        }
        dots.setFillRule(Qt::WindingFill);
        p.fillPath(dots, color);
    } else if (mode == "lines") {
        QPainterPath segments;
        for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
            const auto a = pointOf(points[i]), b = pointOf(points[i + 1]);
            if (!a || !b) continue;
            segments.moveTo(*a);
            segments.lineTo(*b);
        }
        p.strokePath(segments, pen);
    } else if (mode == "polygon") {
        const auto first = pointOf(points.front());
        if (!first) return true;
        QPainterPath line(*first);
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (const auto at = pointOf(points[i])) line.lineTo(*at);
        }
        p.strokePath(line, pen);
    }
    return true;
}

bool drawFill(CommandTarget& t, const DrawCommand& c) {
    if (!c.fill) return true;
    if (const auto* color = std::get_if<std::string>(&c.fill->form)) {
        t.painter.fillRect(t.bounds, hexColor(*color));
    } else {
        fillWithGradient(t.painter, std::get<view::GradientConfig>(c.fill->form), t.bounds);
    }
    return true;
}

bool drawColorFill(CommandTarget& t, const DrawCommand& c) {
    if (c.color) t.painter.fillRect(t.bounds, hexColor(*c.color));
    return true;
}

template <void (*draw)(CommandTarget&, const DrawCommand&)>
bool always(CommandTarget& t, const DrawCommand& c) {
    draw(t, c);
    return true;
}

struct Kind {
    std::string_view type;
    bool (*draw)(CommandTarget&, const DrawCommand&);
};

constexpr std::array<Kind, 13> kKinds{{
    {"rect", drawRect},
    {"circle", drawCircle},
    {"ellipse", drawEllipse},
    {"line", drawLine},
    {"arc", drawArc},
    {"path", drawPath},
    {"bezierPath", drawBezier},
    {"image", always<drawImage>},
    {"text", always<drawText>},
    {"points", drawPoints},
    {"shadow", always<drawShadow>},
    {"fill", drawFill},
    {"colorFill", drawColorFill},
}};

bool finite(const std::optional<double>& value) {
    return !value || std::isfinite(*value);
}

bool finite(const std::vector<double>& numbers) {
    return std::all_of(numbers.begin(), numbers.end(), [](double v) { return std::isfinite(v); });
}

bool finite(const PathElement& e) {
    const bool numbers = finite(e.x) && finite(e.y) && finite(e.cp1x) && finite(e.cp1y) &&
                         finite(e.cp2x) && finite(e.cp2y) && finite(e.w) && finite(e.width) &&
                         finite(e.height) && finite(e.startAngle) && finite(e.sweepAngle) &&
                         finite(e.radius) && finite(e.rotation) && finite(e.borderRadius);
    return numbers && (!e.elements || std::all_of(e.elements->begin(), e.elements->end(),
                                                  [](const PathElement& n) { return finite(n); }));
}

}  // namespace

bool hasFiniteGeometry(const DrawCommand& c) {
    const bool numbers = finite(c.x) && finite(c.y) && finite(c.width) && finite(c.height) &&
                         finite(c.cornerRadius) && finite(c.cx) && finite(c.cy) &&
                         finite(c.radius) && finite(c.rx) && finite(c.ry) && finite(c.startAngle) &&
                         finite(c.endAngle) && finite(c.x1) && finite(c.y1) && finite(c.x2) &&
                         finite(c.y2) && finite(c.strokeWidth) && finite(c.elevation);
    if (!numbers) return false;
    if (c.points && !std::all_of(c.points->begin(), c.points->end(),
                                 [](const auto& point) { return finite(point); })) {
        return false;
    }
    if (c.elements && !std::all_of(c.elements->begin(), c.elements->end(),
                                   [](const PathElement& e) { return finite(e); })) {
        return false;
    }
    return !c.commands || std::all_of(c.commands->begin(), c.commands->end(),
                                      [](const BezierCommand& s) { return finite(s.numbers); });
}

bool drawCommand(CommandTarget& target, const DrawCommand& command) {
    for (const Kind& kind : kKinds) {
        if (kind.type != command.type) continue;
        if (!hasFiniteGeometry(command)) return false;
        return kind.draw(target, command);
    }
    return true;
}

}  // namespace zuv::ui::canvas
