#include "protocol/types/MapTypes.h"

#include "protocol/ViewNode.h"
#include "protocol/ViewNodeEquality.h"

namespace zuv::view {

bool MapCoordinate::operator==(const MapCoordinate& other) const {
    return sameFields(*this, other);
}
bool MapMarkerData::operator==(const MapMarkerData& other) const {
    return sameFields(*this, other);
}
bool MapAnnotationData::operator==(const MapAnnotationData& other) const {
    return sameFields(*this, other);
}
bool MapCircleData::operator==(const MapCircleData& other) const {
    return sameFields(*this, other);
}
bool MapPolylineData::operator==(const MapPolylineData& other) const {
    return sameFields(*this, other);
}
bool MapPolygonData::operator==(const MapPolygonData& other) const {
    return sameFields(*this, other);
}
bool MapSettings::operator==(const MapSettings& other) const {
    return sameFields(*this, other);
}

}  // namespace zuv::view

namespace zuv::wire {

void Codec<view::MapAnnotationData>::write(WireWriter& out,
                                           const view::MapAnnotationData& annotation) {
    writeRecord(out, annotation);
}

}  // namespace zuv::wire
