#include "platform/desktop/PopoverPlacement.h"

#include <algorithm>

namespace zuv::platform {
namespace {

// Keeps [start, start + length) inside [low, high); a length larger than the
// range starts at `low`.
int clampSpan(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

}  // namespace

QRect placePopover(QSize size, std::optional<QRect> iconGeometry, QPoint cursor, QRect available) {
    const QSize wanted = size.expandedTo(QSize(0, 0));
    if (!available.isValid() || available.isEmpty()) return QRect(cursor, wanted);
    // Larger than the screen's free area: shrink rather than hang off it.
    const QSize fitted = wanted.boundedTo(available.size());
    const bool useIcon = iconGeometry && iconGeometry->isValid() && !iconGeometry->isEmpty();
    const QRect anchor = useIcon ? *iconGeometry : QRect(cursor, QSize(1, 1));

    // Below the anchor, or above it when only that fits; the clamp then keeps
    // it clear of the panel and pulls junk anchors onto the screen.
    const int low = available.top();
    const int high = available.top() + available.height();
    const int below = anchor.top() + anchor.height();
    const int above = anchor.top() - fitted.height();
    const int top = (below + fitted.height() > high && above >= low) ? above : below;
    const int left = anchor.left() + anchor.width() / 2 - fitted.width() / 2;
    return QRect(QPoint(clampSpan(left, fitted.width(), available.left(),
                                  available.left() + available.width()),
                        clampSpan(top, fitted.height(), low, high)),
                 fitted);
}

}  // namespace zuv::platform
