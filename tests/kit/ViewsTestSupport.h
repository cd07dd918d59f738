#pragma once

#include <QRectF>
#include <ostream>
#include <string>

#include "kit/Views.h"
#include "kit/layout/LayoutEngine.h"

// Readable failure messages for Qt geometry.
inline void PrintTo(const QSizeF& s, std::ostream* os) {
    *os << s.width() << "x" << s.height();
}
inline void PrintTo(const QRectF& r, std::ostream* os) {
    *os << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
}
inline void PrintTo(const QPointF& p, std::ostream* os) {
    *os << "(" << p.x() << "," << p.y() << ")";
}

namespace zuv::kit::testing {

inline const PlacedView* findPlaced(const PlacedView& root, const std::string& id) {
    if (root.view.id() == id) return &root;
    for (const auto& child : root.children) {
        if (const auto* found = findPlaced(child, id)) return found;
    }
    return nullptr;
}

// The frame of the view known by `id` after laying `view` out in `available`,
// relative to the root's own frame.
inline QRectF frameOf(const View& view, QSizeF available, const std::string& id) {
    const PlacedView root = LayoutEngine().layout(view, available);
    const PlacedView* found = findPlaced(root, id);
    return found ? found->frame.translated(-root.frame.topLeft()) : QRectF(-1, -1, -1, -1);
}

inline View red() {
    return color(Color::rgb(1, 0, 0));
}

inline FlexibleFrame flexible(std::optional<double> minWidth, std::optional<double> maxWidth,
                              std::optional<double> minHeight = std::nullopt,
                              std::optional<double> maxHeight = std::nullopt) {
    FlexibleFrame frame;
    frame.minWidth = minWidth;
    frame.maxWidth = maxWidth;
    frame.minHeight = minHeight;
    frame.maxHeight = maxHeight;
    return frame;
}

}  // namespace zuv::kit::testing
