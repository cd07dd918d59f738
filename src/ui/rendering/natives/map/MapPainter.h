#pragma once

// Draws a map as its camera sees it: tiles (or a plain ground where none are
// at hand), circles, polylines, polygons, markers, the controls and the
// tiles' attribution.

#include <vector>

#include "ui/rendering/natives/map/MapContent.h"
#include "ui/rendering/natives/map/MapTileSource.h"

#include <QPainter>

namespace zuv::kit {
struct Environment;
}

namespace zuv::ui::map {

// The squares of the controls, in view coordinates: a column at the top
// trailing corner, the compass first.
QRectF compassRect(QSizeF size);
QRectF locationButtonRect(QSizeF size, const MapControls& controls);

// What the paint needs to know beyond the content.
struct MapPaintState {
    bool imagery = false;
    bool locationAvailable = true;  // the user-location button is enabled
};

// Paints into `painter` translated so the map's top-left is (0, 0); returns
// the tiles the paint lacked, most central first.
std::vector<TileKey> paintMap(QPainter& painter, const MapCamera& camera, const MapContent& content,
                              const MapTileSource& tiles, const MapPaintState& state,
                              const kit::Environment& env);

}  // namespace zuv::ui::map
