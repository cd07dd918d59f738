#pragma once

// What a "Map" node shows: markers, annotations holding view nodes, circles,
// polylines, polygons, and the map's settings. Names such as styles and
// gestures are carried as sent; the map view matches them.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/Shared.h"
#include "protocol/codec/Record.h"

namespace zuv {
struct ViewNode;
}

namespace zuv::view {

// One point of a polyline or polygon, in degrees.
struct MapCoordinate {
    double latitude = 0;
    double longitude = 0;

    static constexpr auto wireFields() {
        return std::tuple{wire::field("latitude", &MapCoordinate::latitude),
                          wire::field("longitude", &MapCoordinate::longitude)};
    }
    bool operator==(const MapCoordinate& other) const;
};

struct MapMarkerData {
    double latitude = 0;
    double longitude = 0;
    std::optional<std::string> title;        // absent: an empty label
    std::optional<std::string> subtitle;     // carried only
    std::optional<std::string> tint;         // colour string; absent: red
    std::optional<std::string> systemImage;  // absent: the default marker

    static constexpr auto wireFields() {
        using M = MapMarkerData;
        return std::tuple{
            wire::field("latitude", &M::latitude), wire::field("longitude", &M::longitude),
            wire::field("title", &M::title),       wire::field("subtitle", &M::subtitle),
            wire::field("tint", &M::tint),         wire::field("systemImage", &M::systemImage)};
    }
    bool operator==(const MapMarkerData& other) const;
};

// A view node placed at one point of the map.
struct MapAnnotationData {
    double latitude = 0;
    double longitude = 0;
    std::optional<std::string> anchor;  // "top", "center"; anything else: bottom centre
    Shared<ViewNode> content;           // absent: the annotation shows nothing

    static constexpr auto wireFields() {
        using A = MapAnnotationData;
        return std::tuple{wire::field("latitude", &A::latitude),
                          wire::field("longitude", &A::longitude),
                          wire::field("anchor", &A::anchor), wire::field("content", &A::content)};
    }
    bool operator==(const MapAnnotationData& other) const;
};

struct MapCircleData {
    double latitude = 0;
    double longitude = 0;
    double radius = 0;                  // metres
    std::optional<std::string> fill;    // colour string
    std::optional<std::string> stroke;  // colour string
    std::optional<double> strokeWidth;  // points

    static constexpr auto wireFields() {
        using C = MapCircleData;
        return std::tuple{
            wire::field("latitude", &C::latitude), wire::field("longitude", &C::longitude),
            wire::field("radius", &C::radius),     wire::field("fill", &C::fill),
            wire::field("stroke", &C::stroke),     wire::field("strokeWidth", &C::strokeWidth)};
    }
    bool operator==(const MapCircleData& other) const;
};

struct MapPolylineData {
    std::vector<MapCoordinate> coordinates;  // may be empty
    std::optional<std::string> stroke;
    std::optional<double> strokeWidth;

    static constexpr auto wireFields() {
        using P = MapPolylineData;
        return std::tuple{wire::field("coordinates", &P::coordinates),
                          wire::field("stroke", &P::stroke),
                          wire::field("strokeWidth", &P::strokeWidth)};
    }
    bool operator==(const MapPolylineData& other) const;
};

struct MapPolygonData {
    std::vector<MapCoordinate> coordinates;  // may be empty
    std::optional<std::string> fill;
    std::optional<std::string> stroke;
    std::optional<double> strokeWidth;

    static constexpr auto wireFields() {
        using P = MapPolygonData;
        return std::tuple{wire::field("coordinates", &P::coordinates),
                          wire::field("fill", &P::fill), wire::field("stroke", &P::stroke),
                          wire::field("strokeWidth", &P::strokeWidth)};
    }
    bool operator==(const MapPolygonData& other) const;
};

struct MapSettings {
    std::optional<std::string> style;
    std::optional<std::string> elevation;
    std::optional<bool> showsTraffic;  // carried only
    std::optional<bool> showsCompass;
    std::optional<bool> showsScale;
    std::optional<bool> showsUserLocation;
    std::optional<std::vector<std::string>> interactionModes;

    static constexpr auto wireFields() {
        using S = MapSettings;
        return std::tuple{wire::field("style", &S::style),
                          wire::field("elevation", &S::elevation),
                          wire::field("showsTraffic", &S::showsTraffic),
                          wire::field("showsCompass", &S::showsCompass),
                          wire::field("showsScale", &S::showsScale),
                          wire::field("showsUserLocation", &S::showsUserLocation),
                          wire::field("interactionModes", &S::interactionModes)};
    }
    bool operator==(const MapSettings& other) const;
};

}  // namespace zuv::view

namespace zuv::wire {

// Read where the view node reader is at hand (ViewTreeReading.h), since an
// annotation holds one.
template <>
struct Codec<view::MapAnnotationData> {
    template <class V>
    static view::MapAnnotationData read(const V& value, const ReadContext& context);
    static void write(WireWriter& out, const view::MapAnnotationData& annotation);
};

}  // namespace zuv::wire
