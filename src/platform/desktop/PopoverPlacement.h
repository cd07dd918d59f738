#pragma once

// Where the popover goes: below the icon when its geometry is known, else at
// the cursor; flipped above when there is no room below; always kept inside
// the available area of the screen.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace zuv::platform {

[[nodiscard]] QRect placePopover(QSize size, std::optional<QRect> iconGeometry, QPoint cursor,
                                 QRect available);

}  // namespace zuv::platform
