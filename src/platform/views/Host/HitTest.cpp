#include "platform/views/Host/HitTest.h"

#include <algorithm>

namespace zuv::platform::views {
namespace {

bool clipsContent(ViewKind kind) {
    return kind == ViewKind::ScrollView || kind == ViewKind::List || kind == ViewKind::Form ||
           kind == ViewKind::ClipShape;
}

// The point as the children of `placed` see it.
std::optional<QPointF> intoChildren(const PlacedView& placed, QPointF point) {
    switch (placed.kind()) {
        case ViewKind::Offset: {
            const auto& offset = placed.data().as<OffsetWrapper>();
            return point - QPointF(offset.x, offset.y);
        }
        case ViewKind::Scale: {
            const auto& scale = placed.data().as<ScaleWrapper>();
            if (scale.x == 0 || scale.y == 0) return std::nullopt;
            const QPointF anchor(placed.frame.x() + placed.frame.width() * scale.anchor.x,
                                 placed.frame.y() + placed.frame.height() * scale.anchor.y);
            const QPointF d = point - anchor;
            return anchor + QPointF(d.x() / scale.x, d.y() / scale.y);
        }
        default:
            return point + placed.contentOffset;
    }
}

bool hit(const PlacedView& placed, QPointF point, std::vector<Hit>& path) {
    if (clipsContent(placed.kind()) && !placed.frame.contains(point)) return false;
    if (const auto inner = intoChildren(placed, point)) {
        // Backgrounds lie under their content; everything else paints in order.
        std::vector<const PlacedView*> topFirst;
        for (const auto& child : placed.children) topFirst.push_back(&child);
        if (placed.kind() != ViewKind::Background) std::reverse(topFirst.begin(), topFirst.end());
        for (const PlacedView* child : topFirst) {
            if (hit(*child, *inner, path)) {
                path.push_back({&placed, point});
                return true;
            }
        }
    }
    // Offsets and scales only move what they hold.
    const bool movesOnly = placed.kind() == ViewKind::Offset || placed.kind() == ViewKind::Scale;
    if (movesOnly || !placed.frame.contains(point)) return false;
    path.push_back({&placed, point});
    return true;
}

}  // namespace

std::vector<Hit> hitPath(const PlacedView& root, QPointF point) {
    std::vector<Hit> path;
    hit(root, point, path);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace zuv::platform::views
