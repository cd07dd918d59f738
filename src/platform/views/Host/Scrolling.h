#pragma once

// What scrolls, and how far it can.

#include <QPointF>
#include <algorithm>

#include "platform/views/Layout/PlacedView.h"

namespace zuv::platform::views {

inline bool isScroller(ViewKind kind) {
    return kind == ViewKind::ScrollView || kind == ViewKind::List || kind == ViewKind::Form;
}

inline Axes scrollingAxes(const PlacedView& placed) {
    return placed.kind() == ViewKind::ScrollView ? placed.data().as<ScrollContent>().axes : Axes{};
}

// `offset` limited to how far the content reaches past the frame, on the
// axes that scroll.
inline QPointF clampedScrollOffset(const PlacedView& placed, QPointF offset) {
    const Axes axes = scrollingAxes(placed);
    const double maxX = std::max(0.0, placed.contentSize.width() - placed.frame.width());
    const double maxY = std::max(0.0, placed.contentSize.height() - placed.frame.height());
    return {axes.horizontal ? std::clamp(offset.x(), 0.0, maxX) : 0.0,
            axes.vertical ? std::clamp(offset.y(), 0.0, maxY) : 0.0};
}

}  // namespace zuv::platform::views
