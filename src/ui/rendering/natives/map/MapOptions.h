#pragma once

// The map's settings as the map uses them: which gestures, which style and
// elevation, which controls, and where annotations hang from their point.

#include <optional>
#include <string>

#include "protocol/types/MapTypes.h"

#include <QPointF>

namespace zuv::ui::map {

struct Gestures {
    bool pan = true;
    bool zoom = true;
    bool rotate = true;
    bool pitch = true;
    bool operator==(const Gestures&) const = default;
};

enum class MapStyleKind { Standard, Imagery, Hybrid };

struct MapStyle {
    MapStyleKind kind = MapStyleKind::Standard;
    bool realisticElevation = false;
    bool operator==(const MapStyle&) const = default;
};

struct MapControls {
    bool compass = false;
    bool scale = false;
    bool userLocation = false;
    bool operator==(const MapControls&) const = default;
};

Gestures gesturesOf(const std::optional<view::MapSettings>& settings);
MapStyle styleOf(const std::optional<view::MapSettings>& settings);
MapControls controlsOf(const std::optional<view::MapSettings>& settings);
// The point of an annotation's view that sits on its coordinate, as a
// fraction of its size: top centre, centre, or (otherwise) bottom centre.
QPointF anchorPoint(const std::optional<std::string>& anchor);

}  // namespace zuv::ui::map
