#pragma once

// A picture of the whole desktop that another program saved to a file, cut
// to one region of the desktop. Positions are the desktop's
// device-independent ones; the picture may have more pixels per unit.

#include <cstdint>

#include "platform/desktop/ScreenList.h"

#include <QRectF>
#include <QString>

namespace zuv::platform {

// The file's PNG bytes as they are when the region is the whole picture,
// else the cut encoded as PNG. Refused without decoding when the picture
// has more than `maxPixels` pixels.
[[nodiscard]] ScreenCapture captureFromDesktopPicture(const QString& path, const QRectF& desktop,
                                                      const QRectF& region, std::int64_t maxPixels);

}  // namespace zuv::platform
