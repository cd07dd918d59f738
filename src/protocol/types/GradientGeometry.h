#pragma once

// Where a gradient runs: start and end points, centre, radii and angles. The
// view properties, the modifier arguments and a chart channel all carry these
// fields under the same names and kinds; each record lists them through
// ZUV_GRADIENT_GEOMETRY_FIELDS(X), with its own List and Number kinds.

#include <optional>
#include <tuple>
#include <vector>

#include "protocol/codec/Record.h"

#define ZUV_GRADIENT_GEOMETRY_FIELDS(X) \
    X(List<double>, startPoint)         \
    X(List<double>, endPoint)           \
    X(List<double>, center)             \
    X(Number, startRadius)              \
    X(Number, endRadius)                \
    X(Number, startAngle)               \
    X(Number, endAngle)                 \
    X(Number, startRadiusFraction)      \
    X(Number, endRadiusFraction)

namespace zuv::view {

namespace gradient_kinds {
template <class T>
using List = std::optional<std::vector<T>>;
using Number = std::optional<double>;
}  // namespace gradient_kinds

// The fields as a plain record, for records of plain members to inherit.
struct GradientGeometry {
#define ZUV_GRADIENT_GEOMETRY_MEMBER(Kind, name) gradient_kinds::Kind name;
    ZUV_GRADIENT_GEOMETRY_FIELDS(ZUV_GRADIENT_GEOMETRY_MEMBER)
#undef ZUV_GRADIENT_GEOMETRY_MEMBER

    static constexpr auto wireFields() {
#define ZUV_GRADIENT_GEOMETRY_ENTRY(Kind, name) wire::field(#name, &GradientGeometry::name),
        return std::tuple{ZUV_GRADIENT_GEOMETRY_FIELDS(ZUV_GRADIENT_GEOMETRY_ENTRY)};
#undef ZUV_GRADIENT_GEOMETRY_ENTRY
    }
    bool operator==(const GradientGeometry&) const = default;
};

static_assert(wire::fieldCount<GradientGeometry> == 9);

}  // namespace zuv::view
