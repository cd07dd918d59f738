#pragma once

// The colour the template parts of the status icon (the logo, plain symbols,
// the title) are drawn in: light on a dark panel, dark on a light one.

#include <optional>

#include <QColor>
#include <QRect>

namespace zuv::platform {

struct ColorScheme;

// Light over a dark background, dark over a light one.
[[nodiscard]] QColor foregroundOver(const QColor& background);

// The panel's colour behind an icon at `iconGeometry`, read from the screen
// at the icon's corners (which a tray icon leaves uncovered). Only where a
// window may read the screen (X11); nothing elsewhere.
[[nodiscard]] std::optional<QColor> panelBackgroundAt(const QRect& iconGeometry);

// Without a panel to look at: what the desktop's colour scheme suggests.
// Most panels are dark unless the desktop asks for light.
[[nodiscard]] QColor foregroundForScheme(const ColorScheme& scheme);

}  // namespace zuv::platform
