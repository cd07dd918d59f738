#pragma once

// Everything one render gives a map: where its camera starts, what it shows
// and how it may be moved.

#include <vector>

#include "protocol/types/MapTypes.h"
#include "ui/rendering/natives/map/MapCamera.h"
#include "ui/rendering/natives/map/MapOptions.h"

namespace zuv::ui::map {

struct MapContent {
    GeoPoint centre;
    double span = 0.1;  // degrees of latitude and of longitude
    std::vector<view::MapCircleData> circles;
    std::vector<view::MapPolylineData> polylines;
    std::vector<view::MapPolygonData> polygons;
    std::vector<view::MapMarkerData> markers;
    // Only annotations with content; their views are the map's children, in this order.
    std::vector<view::MapAnnotationData> annotations;
    Gestures gestures;
    MapStyle style;
    MapControls controls;
};

}  // namespace zuv::ui::map
