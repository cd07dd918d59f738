#include "kit/host/GlyphMorph.h"

#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "kit/host/NumberRoll.h"
#include "kit/layout/PreparedText.h"

namespace zuv::kit {
namespace {

// Points along a contour: about one every two points of its length, within bounds.
constexpr int kFewestPoints = 16;
constexpr int kMostPoints = 256;

// The closed outline's corners, without the first repeated at the end.
QPolygonF corners(QPolygonF polygon) {
    if (polygon.size() > 1 && polygon.front() == polygon.back()) polygon.removeLast();
    return polygon;
}

double lengthOf(const QPolygonF& outline) {
    double length = 0;
    for (qsizetype i = 0; i < outline.size(); ++i) {
        length += QLineF(outline[i], outline[(i + 1) % outline.size()]).length();
    }
    return length;
}

double signedArea(const QPolygonF& outline) {
    double twice = 0;
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

// `count` points spaced evenly along the closed outline.
QPolygonF resampled(const QPolygonF& outline, int count) {
    const double total = lengthOf(outline);
    QPolygonF points;
    points.reserve(count);
    qsizetype segment = 0;
    double before = 0;  // the length up to the start of `segment`
    for (int k = 0; k < count; ++k) {
        const double at = total * k / count;
        const auto edge = [&] {
            return QLineF(outline[segment], outline[(segment + 1) % outline.size()]);
        };
        while (segment + 1 < outline.size() && before + edge().length() < at) {
            before += edge().length();
            ++segment;
        }
        const QLineF line = edge();
        points << (line.length() > 0 ? line.pointAt((at - before) / line.length()) : line.p1());
    }
    return points;
}

// `to` run the way `from` runs and started where it lies nearest `from`'s points.
QPolygonF aligned(const QPolygonF& from, QPolygonF to) {
    if (signedArea(from) * signedArea(to) < 0) std::reverse(to.begin(), to.end());
    const qsizetype n = to.size();
    qsizetype best = 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (qsizetype shift = 0; shift < n; ++shift) {
        double distance = 0;
        for (qsizetype i = 0; i < n && distance < nearest; ++i) {
            const QPointF d = from[i] - to[(i + shift) % n];
            distance += QPointF::dotProduct(d, d);
        }
        if (distance < nearest) {
            nearest = distance;
            best = shift;
        }
    }
    std::rotate(to.begin(), to.begin() + best, to.end());
    return to;
}

// A glyph's contours, the largest first, so outer rims pair with outer rims.
std::vector<QPolygonF> contoursOf(const QPainterPath& path) {
    std::vector<QPolygonF> contours;
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        QPolygonF outline = corners(polygon);
        if (outline.size() >= 3) contours.push_back(std::move(outline));
    }
    std::stable_sort(contours.begin(), contours.end(), [](const auto& a, const auto& b) {
        return std::abs(signedArea(a)) > std::abs(signedArea(b));
    });
    return contours;
}

std::vector<std::pair<QPolygonF, QPolygonF>> paired(const QPainterPath& from,
                                                    const QPainterPath& to) {
    const auto old = contoursOf(from);
    const auto now = contoursOf(to);
    if (old.empty() || old.size() != now.size()) return {};
    std::vector<std::pair<QPolygonF, QPolygonF>> pairs;
    for (std::size_t i = 0; i < old.size(); ++i) {
        const double longer = std::max(lengthOf(old[i]), lengthOf(now[i]));
        const int count = std::clamp(int(std::ceil(longer / 2)), kFewestPoints, kMostPoints);
        QPolygonF start = resampled(old[i], count);
        QPolygonF end = aligned(start, resampled(now[i], count));
        pairs.emplace_back(std::move(start), std::move(end));
    }
    return pairs;
}

QColor mixed(const QColor& a, const QColor& b, double t) {
    const auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()),
                            mix(a.blueF(), b.blueF()), mix(a.alphaF(), b.alphaF()));
}

QColor faded(QColor color, double opacity) {
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

}  // namespace

std::shared_ptr<const GlyphMorph> GlyphMorph::between(const PlacedView& before,
                                                      const PlacedView& after) {
    const PlacedView* old = placedTextOf(before);
    const PlacedView* now = placedTextOf(after);
    if (!old || !now || !old->prepared || !now->prepared) return nullptr;
    const auto from = static_cast<const PreparedText&>(*old->prepared).glyphOutlines();
    const auto to = static_cast<const PreparedText&>(*now->prepared).glyphOutlines();
    if (!from || !to || from->empty() || from->size() != to->size()) return nullptr;
    auto morph = std::make_shared<GlyphMorph>();
    // Drawn at the new text's frame: the old glyphs keep their place.
    const QPointF shift = old->frame.topLeft() - now->frame.topLeft();
    for (std::size_t i = 0; i < from->size(); ++i) {
        Glyph glyph{
            (*from)[i].path.translated(shift), (*to)[i].path, (*from)[i].color, (*to)[i].color, {}};
        glyph.contours = paired(glyph.from, glyph.to);
        morph->glyphs_.push_back(std::move(glyph));
    }
    return morph;
}

void GlyphMorph::paint(QPainter& painter, const QRectF& frame, double progress) const {
    painter.save();
    painter.translate(frame.topLeft());
    for (const Glyph& glyph : glyphs_) {
        if (glyph.contours.empty()) {
            painter.fillPath(glyph.from, faded(glyph.fromColor, 1 - progress));
            painter.fillPath(glyph.to, faded(glyph.toColor, progress));
            continue;
        }
        QPainterPath blended;
        blended.setFillRule(Qt::WindingFill);
        for (const auto& [start, end] : glyph.contours) {
            QPolygonF points(start.size());
            for (qsizetype i = 0; i < start.size(); ++i) {
                points[i] = start[i] + (end[i] - start[i]) * progress;
            }
            blended.addPolygon(points);
            blended.closeSubpath();
        }
        painter.fillPath(blended, mixed(glyph.fromColor, glyph.toColor, progress));
    }
    painter.restore();
}

}  // namespace zuv::kit
