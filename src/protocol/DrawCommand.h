#pragma once

// One canvas drawing command. The record checks no names: the canvas view
// matches `type` and the name fields, and applies the defaults.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/DrawCommandValues.h"
#include "protocol/codec/Record.h"

namespace zuv::view {

struct DrawCommand {
    std::string type;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> cornerRadius;
    std::optional<double> cx;
    std::optional<double> cy;
    std::optional<double> radius;
    std::optional<double> rx;
    std::optional<double> ry;
    std::optional<double> startAngle;
    std::optional<double> endAngle;
    std::optional<bool> clockwise;
    std::optional<double> x1;
    std::optional<double> y1;
    std::optional<double> x2;
    std::optional<double> y2;
    std::optional<std::vector<std::vector<double>>> points;  // inner lists: x first, then y
    std::optional<bool> closed;
    std::optional<std::string> pointMode;
    std::optional<std::vector<PathElement>> elements;
    std::optional<std::vector<BezierCommand>> commands;
    std::optional<FillValue> fill;
    std::optional<std::string> stroke;  // hex colour string
    std::optional<double> strokeWidth;
    std::optional<std::string> strokeCap;
    std::optional<std::string> lineCap;
    std::optional<std::string> lineJoin;
    std::optional<double> opacity;
    std::optional<std::string> blendMode;
    std::optional<double> elevation;
    std::optional<std::string> color;               // hex colour string
    std::optional<std::vector<std::uint8_t>> data;  // encoded image bytes
    std::optional<std::string> content;
    std::optional<DrawFontConfig> font;
    std::optional<std::string> alignment;

    static constexpr auto wireFields() {
        using D = DrawCommand;
        return std::tuple{wire::field("type", &D::type),
                          lenientNumber("x", &D::x),
                          lenientNumber("y", &D::y),
                          lenientNumber("width", &D::width),
                          lenientNumber("height", &D::height),
                          lenientNumber("cornerRadius", &D::cornerRadius),
                          lenientNumber("cx", &D::cx),
                          lenientNumber("cy", &D::cy),
                          lenientNumber("radius", &D::radius),
                          lenientNumber("rx", &D::rx),
                          lenientNumber("ry", &D::ry),
                          lenientNumber("startAngle", &D::startAngle),
                          lenientNumber("endAngle", &D::endAngle),
                          wire::field("clockwise", &D::clockwise),
                          lenientNumber("x1", &D::x1),
                          lenientNumber("y1", &D::y1),
                          lenientNumber("x2", &D::x2),
                          lenientNumber("y2", &D::y2),
                          wire::field<PointListCodec>("points", &D::points),
                          wire::field("closed", &D::closed),
                          wire::field("pointMode", &D::pointMode),
                          wire::field("elements", &D::elements),
                          wire::field("commands", &D::commands),
                          wire::field("fill", &D::fill),
                          wire::field("stroke", &D::stroke),
                          lenientNumber("strokeWidth", &D::strokeWidth),
                          wire::field("strokeCap", &D::strokeCap),
                          wire::field("lineCap", &D::lineCap),
                          wire::field("lineJoin", &D::lineJoin),
                          lenientNumber("opacity", &D::opacity),
                          wire::field("blendMode", &D::blendMode),
                          lenientNumber("elevation", &D::elevation),
                          wire::field("color", &D::color),
                          wire::field("data", &D::data),
                          wire::field("content", &D::content),
                          wire::field("font", &D::font),
                          wire::field("alignment", &D::alignment)};
    }

    // Fields that take no part in equality: two commands differing only in
    // them compare equal.
    static constexpr auto ignoredInEquality() {
        using D = DrawCommand;
        return std::tuple{&D::pointMode, &D::elements,  &D::commands, &D::strokeCap,
                          &D::blendMode, &D::elevation, &D::color,    &D::font};
    }

    bool operator==(const DrawCommand& other) const;
};

static_assert(wire::fieldCount<DrawCommand> == 37);
static_assert(std::tuple_size_v<decltype(DrawCommand::ignoredInEquality())> == 8);

}  // namespace zuv::view
