#include "ui/rendering/natives/chart/ChartCurves.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zuv::ui::chart {

namespace {

using Points = std::vector<QPointF>;
using Segments = std::vector<CurveSegment>;

CurveSegment line(QPointF to) {
    return {false, {}, {}, to};
}

CurveSegment cubic(QPointF c1, QPointF c2, QPointF to) {
    return {true, c1, c2, to};
}

double sign(double v) {
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

// Monotone cubic (Steffen): tangents that never overshoot the data.
Segments monotone(const Points& p) {
    const std::size_t n = p.size();
    std::vector<double> tangents(n, 0);
    auto secant = [&](std::size_t i) {
        const double h = p[i + 1].x() - p[i].x();
        return h != 0 ? (p[i + 1].y() - p[i].y()) / h : 0.0;
    };
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double h0 = p[i].x() - p[i - 1].x(), h1 = p[i + 1].x() - p[i].x();
        const double s0 = secant(i - 1), s1 = secant(i);
        const double mid = h0 + h1 != 0 ? (s0 * h1 + s1 * h0) / (h0 + h1) : 0;
        tangents[i] =
            (sign(s0) + sign(s1)) * std::min({std::fabs(s0), std::fabs(s1), 0.5 * std::fabs(mid)});
    }
    auto endTangent = [&](std::size_t i, double inner) {
        const double h = p[i + 1].x() - p[i].x();
        return h != 0 ? (3 * (p[i + 1].y() - p[i].y()) / h - inner) / 2 : inner;
    };
    tangents[0] = endTangent(0, n > 2 ? tangents[1] : secant(0));
    tangents[n - 1] = n > 2 ? endTangent(n - 2, tangents[n - 2]) : secant(0);
    Segments out;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double dx = (p[i + 1].x() - p[i].x()) / 3;
        out.push_back(cubic(p[i] + QPointF(dx, dx * tangents[i]),
                            p[i + 1] - QPointF(dx, dx * tangents[i + 1]), p[i + 1]));
    }
    return out;
}

// Catmull–Rom through each inner pair with neighbours repeated at the ends;
// alpha 0 is the uniform (cardinal, tension 0) spline, 0.5 the centripetal one.
Segments catmullRom(const Points& p, double alpha) {
    constexpr double kEpsilon = 1e-12;
    Segments out;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const QPointF p0 = p[i == 0 ? 0 : i - 1], p1 = p[i], p2 = p[i + 1];
        const QPointF p3 = p[std::min(n - 1, i + 2)];
        if (alpha == 0) {
            out.push_back(cubic(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2));
            continue;
        }
        auto power = [alpha](QPointF a, QPointF b, double k) {
            return std::pow(std::hypot(b.x() - a.x(), b.y() - a.y()), k * alpha);
        };
        const double l01a = power(p0, p1, 1), l01b = power(p0, p1, 2);
        const double l12a = power(p1, p2, 1), l12b = power(p1, p2, 2);
        const double l23a = power(p2, p3, 1), l23b = power(p2, p3, 2);
        QPointF c1 = p1, c2 = p2;
        if (l01a > kEpsilon) {
            const double a = 2 * l01b + 3 * l01a * l12a + l12b;
            const double d = 3 * l01a * (l01a + l12a);
            c1 = (p1 * a - p0 * l12b + p2 * l01b) / d;
        }
        if (l23a > kEpsilon) {
            const double b = 2 * l23b + 3 * l23a * l12a + l12b;
            const double d = 3 * l23a * (l23a + l12a);
            c2 = (p2 * b + p1 * l23b - p3 * l12b) / d;
        }
        out.push_back(cubic(c1, c2, p2));
    }
    return out;
}

// Steps: `at` is where along each interval the value changes (0 start, 0.5
// middle, 1 end).
Segments steps(const Points& p, double at) {
    Segments out;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const double x = p[i].x() + (p[i + 1].x() - p[i].x()) * at;
        out.push_back(line({x, p[i].y()}));
        out.push_back(line({x, p[i + 1].y()}));
        out.push_back(line(p[i + 1]));
    }
    return out;
}

}  // namespace

Interpolation interpolationNamed(std::string_view name) {
    static constexpr std::array<std::string_view, 7> names{
        "linear", "monotone", "catmullRom", "cardinal", "stepStart", "stepCenter", "stepEnd"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return Interpolation(i);
    }
    return Interpolation::Linear;
}

std::vector<CurveSegment> curveThrough(const Points& points, Interpolation interpolation) {
    if (points.size() < 2) return {};
    switch (interpolation) {
        case Interpolation::Monotone:
            return monotone(points);
        case Interpolation::CatmullRom:
            return catmullRom(points, 0.5);
        case Interpolation::Cardinal:
            return catmullRom(points, 0);
        case Interpolation::StepStart:
            return steps(points, 0);
        case Interpolation::StepCenter:
            return steps(points, 0.5);
        case Interpolation::StepEnd:
            return steps(points, 1);
        case Interpolation::Linear:
            break;
    }
    Segments out;
    out.reserve(points.size() - 1);
    for (std::size_t i = 1; i < points.size(); ++i) out.push_back(line(points[i]));
    return out;
}

}  // namespace zuv::ui::chart
