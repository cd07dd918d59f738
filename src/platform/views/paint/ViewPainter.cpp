#include "platform/views/paint/ViewPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/views/KindEntry.h"
#include "platform/views/animation/PresentationPainter.h"
#include "platform/views/layout/LayoutEngine.h"
#include "platform/views/paint/Painters.h"

namespace zuv::platform::views {
namespace {

// The presentations of the pass in progress (animations), if it has any.
thread_local const PresentationMap* activePresentations = nullptr;

void paintItself(QPainter& painter, const PlacedView& placed) {
    kindEntry(placed.kind()).painter->paint(painter, placed);
}

}  // namespace

void paintChildren(QPainter& painter, const PlacedView& placed) {
    for (const auto& child : placed.children) paintPlaced(painter, child);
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
                        const PresentationMap* presentations) {
    const PresentationMap* const outer = std::exchange(activePresentations, presentations);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintPlaced(painter, root);
    painter.restore();
    activePresentations = outer;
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

}  // namespace zuv::platform::views
