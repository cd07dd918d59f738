#pragma once

// Draws a map as its camera sees it: tiles (or a plain ground where none are
// at hand), circles, polylines, polygons, markers, the controls and the
// tiles' attribution.

#include <vector>

#include "ui/rendering/builders/map/MapContent.h"
#include "ui/rendering/builders/map/MapTileSource.h"

#include <QPainter>

namespace zuv::platform::views {
struct Environment;
}

namespace zuv::ui::map {

// The square of the compass control, in view coordinates.
QRectF compassRect(QSizeF size);

// Paints into `painter` translated so the map's top-left is (0, 0); returns
// the tiles the paint lacked, most central first.
std::vector<TileKey> paintMap(QPainter& painter, const MapCamera& camera, const MapContent& content,
                              const MapTileSource& tiles, bool imagery,
                              const platform::views::Environment& env);

}  // namespace zuv::ui::map
