#include "ui/rendering/natives/canvas/CanvasPaths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zuv::ui::canvas {

namespace {

using view::BezierCommand;
using view::DrawCommand;
using view::PathElement;

constexpr double kTurn = 2 * std::numbers::pi;

std::optional<QPointF> pointOf(const std::vector<double>& numbers) {
    if (numbers.size() < 2) return std::nullopt;
    return QPointF(numbers[0], numbers[1]);
}

template <class... Fields>
bool allPresent(const Fields&... fields) {
    return (fields.has_value() && ...);
}

// The signed angle from `a` to `b`.
double angleBetween(QPointF a, QPointF b) {
    const double lengths = std::hypot(a.x(), a.y()) * std::hypot(b.x(), b.y());
    const double cosine = std::clamp((a.x() * b.x() + a.y() * b.y()) / lengths, -1.0, 1.0);
    const double angle = std::acos(cosine);
    return a.x() * b.y() - a.y() * b.x() < 0 ? -angle : angle;
}

void addQuadratic(const PathElement& e, PathBuilder& path) {
    const QPointF control(*e.cp1x, *e.cp1y), end(*e.x, *e.y);
    const double weight = e.w.value_or(1);
    if (std::fabs(weight - 1) < 0.001) {
        path.quadTo(control, end);
        return;
    }
    const auto p = path.currentPoint();
    if (!p) return;
    const double k = weight * 2 / 3;
    path.cubicTo(*p + (control - *p) * k, end + (control - end) * k, end);
}

void addEllipticalArc(const PathElement& e, PathBuilder& path) {
    const QPointF center(*e.x + *e.width / 2, *e.y + *e.height / 2);
    const double rx = *e.width * 0.5, ry = *e.height * 0.5;
    const double start = *e.startAngle;
    const double sweep = arcSweep(start, start + *e.sweepAngle, *e.sweepAngle < 0);
    if (std::fabs(rx - ry) < 0.001) {
        path.arc(center, rx, start, sweep);
        return;
    }
    const QTransform squash = QTransform()
                                  .translate(center.x(), center.y())
                                  .scale(1, ry / rx)
                                  .translate(-center.x(), -center.y());
    path.arc(center, rx, start, sweep, squash);
}

void addElement(const PathElement& e, PathBuilder& path) {
    const std::string& type = e.type;
    if (type == "moveTo") {
        if (allPresent(e.x, e.y)) path.moveTo({*e.x, *e.y});
    } else if (type == "lineTo") {
        if (allPresent(e.x, e.y)) path.lineTo({*e.x, *e.y});
    } else if (type == "close") {
        path.close();
    } else if (type == "cubicTo") {
        if (allPresent(e.cp1x, e.cp1y, e.cp2x, e.cp2y, e.x, e.y)) {
            path.cubicTo({*e.cp1x, *e.cp1y}, {*e.cp2x, *e.cp2y}, {*e.x, *e.y});
        }
    } else if (type == "quadraticTo") {
        if (allPresent(e.cp1x, e.cp1y, e.x, e.y)) addQuadratic(e, path);
    } else if (type == "arc") {
        if (allPresent(e.x, e.y, e.width, e.height, e.startAngle, e.sweepAngle)) {
            addEllipticalArc(e, path);
        }
    } else if (type == "arcTo") {
        if (allPresent(e.x, e.y, e.radius)) {
            addSvgArc(path, {*e.x, *e.y}, *e.radius, e.rotation.value_or(0),
                      e.largeArc.value_or(false), e.clockwise.value_or(true));
        }
    } else if (type == "oval") {
        if (allPresent(e.x, e.y, e.width, e.height)) {
            QPainterPath oval;
            const QRectF box(*e.x, *e.y, *e.width, *e.height);
            oval.addEllipse(box.normalized());
            path.addSubpath(oval, isFinite(box));
        }
    } else if (type == "rect") {
        if (allPresent(e.x, e.y, e.width, e.height)) {
            const QRectF box(*e.x, *e.y, *e.width, *e.height);
            path.addSubpath(rectPath(box, e.borderRadius.value_or(0)), isFinite(box));
        }
    } else if (type == "subPath") {
        if (allPresent(e.x, e.y) && e.elements) {
            PathBuilder nested;
            addPathElements(*e.elements, nested);
            path.addSubpath(nested.path().translated(*e.x, *e.y),
                            nested.finite() && std::isfinite(*e.x) && std::isfinite(*e.y));
        }
    }
}

void addStep(const BezierCommand& step, PathBuilder& path) {
    const std::vector<double>& n = step.numbers;
    switch (step.step) {
        case BezierCommand::Step::move:
            if (n.size() >= 2) path.moveTo({n[0], n[1]});
            break;
        case BezierCommand::Step::line:
            if (n.size() >= 2) path.lineTo({n[0], n[1]});
            break;
        case BezierCommand::Step::curve:
            if (n.size() >= 6) path.cubicTo({n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]});
            break;
        case BezierCommand::Step::quad:
            if (n.size() >= 4) path.quadTo({n[0], n[1]}, {n[2], n[3]});
            break;
        case BezierCommand::Step::close:
            path.close();
            break;
    }
}

}  // namespace

bool isFinite(const QRectF& rect) {
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height());
}

bool PathBuilder::accept(QPointF point) {
    if (std::isfinite(point.x()) && std::isfinite(point.y())) return true;
    finite_ = false;
    return false;
}

void PathBuilder::moveTo(QPointF to) {
    if (!accept(to)) return;
    path_.moveTo(to);
    current_ = subpathStart_ = to;
}

void PathBuilder::lineTo(QPointF to) {
    if (!current_ || !accept(to)) return;
    path_.lineTo(to);
    current_ = to;
}

void PathBuilder::cubicTo(QPointF c1, QPointF c2, QPointF to) {
    if (!current_ || !(accept(c1) && accept(c2) && accept(to))) return;
    path_.cubicTo(c1, c2, to);
    current_ = to;
}

void PathBuilder::quadTo(QPointF control, QPointF to) {
    if (!current_ || !(accept(control) && accept(to))) return;
    path_.quadTo(control, to);
    current_ = to;
}

void PathBuilder::close() {
    if (!current_) return;
    path_.closeSubpath();
    current_ = subpathStart_;
}

void PathBuilder::arc(QPointF center, double radius, double start, double sweep,
                      const QTransform& transform) {
    auto at = [&](double angle) {
        return transform.map(center + radius * QPointF(std::cos(angle), std::sin(angle)));
    };
    const QPointF first = at(start);
    if (!accept(first) || !std::isfinite(sweep)) {
        finite_ = false;
        return;
    }
    if (current_) {
        lineTo(first);
    } else {
        moveTo(first);
    }
    const int pieces = std::max(1, int(std::ceil(std::fabs(sweep) / (std::numbers::pi / 2))));
    const double step = sweep / pieces;
    const double k = 4.0 / 3.0 * std::tan(step / 4) * radius;
    for (int i = 0; i < pieces; ++i) {
        const double a = start + i * step, b = a + step;
        const QPointF from = center + radius * QPointF(std::cos(a), std::sin(a));
        const QPointF to = center + radius * QPointF(std::cos(b), std::sin(b));
        const QPointF c1 = from + k * QPointF(-std::sin(a), std::cos(a));
        const QPointF c2 = to - k * QPointF(-std::sin(b), std::cos(b));
        cubicTo(transform.map(c1), transform.map(c2), transform.map(to));
    }
}

void PathBuilder::addSubpath(const QPainterPath& subpath, bool finite) {
    if (!finite) finite_ = false;
    if (subpath.isEmpty()) return;
    path_.addPath(subpath);
    const QPainterPath::Element first = subpath.elementAt(0);
    subpathStart_ = QPointF(first.x, first.y);
    current_ = path_.currentPosition();
}

double arcSweep(double start, double end, bool platformClockwise) {
    double sweep = end - start;
    if (!platformClockwise) {
        if (sweep < 0) sweep = std::fmod(sweep, kTurn) + kTurn;
        return std::min(sweep, kTurn);
    }
    if (sweep > 0) sweep = std::fmod(sweep, kTurn) - kTurn;
    return std::max(sweep, -kTurn);
}

QPainterPath rectPath(const QRectF& rect, double radius) {
    const QRectF box = rect.normalized();
    QPainterPath path;
    const double limited = std::min({radius, box.width() / 2, box.height() / 2});
    if (radius > 0 && limited > 0) {
        path.addRoundedRect(box, limited, limited);
    } else {
        path.addRect(box);
    }
    return path;
}

std::optional<PathBuilder> polylinePath(const DrawCommand& command) {
    if (!command.points || command.points->size() < 2) return std::nullopt;
    const auto& points = *command.points;
    PathBuilder path;
    if (const auto first = pointOf(points.front())) path.moveTo(*first);
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (const auto point = pointOf(points[i])) path.lineTo(*point);
    }
    if (command.closed.value_or(false)) path.close();
    return path;
}

std::optional<PathBuilder> bezierPath(const DrawCommand& command) {
    PathBuilder path;
    if (command.elements && !command.elements->empty()) {
        addPathElements(*command.elements, path);
    } else if (command.commands && !command.commands->empty()) {
        for (const BezierCommand& step : *command.commands) addStep(step, path);
    } else {
        return std::nullopt;
    }
    return path;
}

void addPathElements(const std::vector<PathElement>& elements, PathBuilder& path) {
    for (const PathElement& element : elements) addElement(element, path);
}

void addSvgArc(PathBuilder& path, QPointF end, double r, double rotation, bool largeArc,
               bool clockwise) {
    const auto current = path.currentPoint();
    if (!current) {
        path.moveTo(end);
        return;
    }
    const double x1 = current->x(), y1 = current->y(), x2 = end.x(), y2 = end.y();
    if (r == 0 || (std::fabs(x1 - x2) < 0.001 && std::fabs(y1 - y2) < 0.001)) {
        path.lineTo(end);
        return;
    }
    const double phi = rotation * std::numbers::pi / 180;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const double dx = (x1 - x2) / 2, dy = (y1 - y2) / 2;
    const double x1p = cosPhi * dx + sinPhi * dy;
    const double y1p = cosPhi * dy - sinPhi * dx;
    const double lambda = (x1p * x1p + y1p * y1p) / (r * r);
    if (lambda > 1) r = std::sqrt(lambda) * r;
    const double r2 = r * r;
    const double q =
        (r2 * r2 - r2 * y1p * y1p - r2 * x1p * x1p) / (r2 * y1p * y1p + r2 * x1p * x1p);
    double s = q >= 0 ? std::sqrt(q) : 0;
    if (largeArc == clockwise) s = -s;
    const double cxp = s * r * y1p / r;
    const double cyp = -s * r * x1p / r;
    const double cx = cosPhi * cxp - sinPhi * cyp + (x1 + x2) / 2;
    const double cy = sinPhi * cxp + cosPhi * cyp + (y1 + y2) / 2;
    const QPointF u((x1p - cxp) / r, (y1p - cyp) / r);
    const QPointF v((-x1p - cxp) / r, (-y1p - cyp) / r);
    const double theta1 = angleBetween({1, 0}, u);
    double delta = angleBetween(u, v);
    if (clockwise && delta < 0) delta += kTurn;
    if (!clockwise && delta > 0) delta -= kTurn;
    const QTransform place = QTransform().translate(cx, cy).rotateRadians(phi).scale(r, r);
    path.arc({0, 0}, 1, theta1, arcSweep(theta1, theta1 + delta, !clockwise), place);
}

}  // namespace zuv::ui::canvas
