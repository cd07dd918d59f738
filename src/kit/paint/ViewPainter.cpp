#include "kit/paint/ViewPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/KindEntry.h"
#include "kit/animation/PresentationPainter.h"
#include "kit/layout/LayoutEngine.h"
#include "kit/paint/Painters.h"

namespace zuv::kit {
namespace {

// The presentations of the pass in progress (animations), if it has any.
thread_local const PresentationMap* activePresentations = nullptr;
thread_local double activeTime = 0;

// Overlapping or touching; an empty rectangle still counts where it stands,
// since a view of no size may draw strokes or shadows.
bool touches(const QRectF& a, const QRectF& b) {
    const QRectF p = a.normalized(), q = b.normalized();
    return p.left() <= q.right() && q.left() <= p.right() && p.top() <= q.bottom() &&
           q.top() <= p.bottom();
}

void paintItself(QPainter& painter, const PlacedView& placed) {
    kindEntry(placed.kind()).parts.painter.paint(painter, placed);
}

}  // namespace

double paintTime() {
    return activeTime;
}

void paintChildren(QPainter& painter, const PlacedView& placed) {
    // A child that draws nothing inside the clip is passed over, so a long
    // stack in a scroll view paints the rows in sight. Animated views may
    // draw away from their frames: with any, every child is painted.
    const bool culls = painter.hasClipping() && !activePresentations;
    const QRectF visible = culls ? painter.clipBoundingRect() : QRectF();
    for (const auto& child : placed.children) {
        // The frame alone answers for most children; the whole reach only
        // for those whose frame lies outside.
        if (culls && !touches(child.frame, visible) && !touches(visualBounds(child), visible)) {
            continue;
        }
        paintPlaced(painter, child);
    }
}

void paintPlaced(QPainter& painter, const PlacedView& placed) {
    if (!finiteRect(placed.frame)) return;
    if (activePresentations) {
        const auto found = activePresentations->find(&placed);
        if (found != activePresentations->end())
            return paintPresented(painter, placed, found->second, paintItself);
    }
    paintItself(painter, placed);
}

void ViewPainter::paint(QPainter& painter, const PlacedView& root,
                        const PresentationMap* presentations, double time) {
    const PresentationMap* const outer = std::exchange(activePresentations, presentations);
    const double outerTime = std::exchange(activeTime, time);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintPlaced(painter, root);
    painter.restore();
    activePresentations = outer;
    activeTime = outerTime;
}

QImage renderToImage(const View& view, QSizeF size, const Environment& environment, double scale) {
    // Hostile sizes and scales still give a bounded image.
    constexpr double kMaxSide = 8192;
    const double s = std::isfinite(scale) && scale > 0 ? scale : 1;
    auto side = [&](double length) {
        const double pixels = length * s;
        return std::isfinite(pixels)
                   ? static_cast<int>(std::clamp(std::ceil(pixels), 1.0, kMaxSide))
                   : 1;
    };
    const QSize pixels(side(size.width()), side(size.height()));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const PlacedView placed = LayoutEngine(environment).layout(view, size);
    QPainter painter(&image);
    painter.scale(s, s);
    ViewPainter::paint(painter, placed);
    return image;
}

}  // namespace zuv::kit
