#pragma once

// Turns the status item's drawing into the icon a tray receives: one pixmap
// per size a tray asks for, drawn afresh at each size and at a device pixel
// ratio of 2, so nothing is scaled up from a small bitmap.

#include <vector>

#include "platform/desktop/StatusItem.h"

#include <QColor>
#include <QIcon>
#include <QImage>

namespace zuv::platform {

// Icon heights in device-independent pixels; each is also drawn at ratio 2.
inline constexpr int kStatusIconHeights[] = {16, 22, 24, 32, 48, 64};

// An empty image gives a fully transparent icon, so the item keeps its place.
[[nodiscard]] QIcon statusIcon(const StatusImage& image, const QColor& foreground);

// The same drawings, once per pixel height, each centred in a square: hosts
// of StatusNotifierItems give every icon a square slot.
[[nodiscard]] std::vector<QImage> squareStatusImages(const StatusImage& image,
                                                     const QColor& foreground);

}  // namespace zuv::platform
