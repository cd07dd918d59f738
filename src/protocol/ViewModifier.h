#pragma once

// One styling modifier of a view node: a name from a closed table of twenty
// and one flat argument record shared by all of them. Which arguments a
// modifier reads, and their defaults, belong to the render engine.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/codec/NameTable.h"
#include "protocol/codec/Record.h"

namespace zuv::view {

using wire::field;

// The twenty modifier names; the enumerators follow the name table's order.
enum class ModifierType {
    frame,
    padding,
    margin,
    background,
    foregroundColor,
    fill,
    stroke,
    font,
    cornerRadius,
    opacity,
    clipShape,
    shadow,
    overlay,
    border,
    animation,
    contentTransition,
    transition,
    blendMode,
    scale,
    offset,
};

inline constexpr wire::NameTable<ModifierType, 20> kModifierTypeNames{
    "modifier type",
    {"frame",   "padding", "margin",       "background",        "foregroundColor", "fill",
     "stroke",  "font",    "cornerRadius", "opacity",           "clipShape",       "shadow",
     "overlay", "border",  "animation",    "contentTransition", "transition",      "blendMode",
     "scale",   "offset"}};

}  // namespace zuv::view

namespace zuv::wire {
template <>
struct Codec<view::ModifierType> : NameCodec<view::kModifierTypeNames> {};
}  // namespace zuv::wire

namespace zuv::view {

// One keyframe of a custom transition.
struct CustomKeyframe {
    struct KeyframeModifiers {
        std::optional<double> opacity;
        std::optional<double> scale;
        std::optional<double> blur;
        std::optional<double> offsetX;
        std::optional<double> offsetY;

        static constexpr auto wireFields() {
            using K = KeyframeModifiers;
            return std::tuple{field("opacity", &K::opacity), field("scale", &K::scale),
                              field("blur", &K::blur), field("offsetX", &K::offsetX),
                              field("offsetY", &K::offsetY)};
        }
        bool operator==(const KeyframeModifiers&) const = default;
    };

    double progress = 0;
    std::optional<KeyframeModifiers> modifiers;

    static constexpr auto wireFields() {
        return std::tuple{field("progress", &CustomKeyframe::progress),
                          field("modifiers", &CustomKeyframe::modifiers)};
    }
    bool operator==(const CustomKeyframe&) const = default;
};

struct ViewModifier {
    using ModifierType = view::ModifierType;

    struct ModifierArgs {
        std::optional<double> width;
        std::optional<double> height;
        std::optional<std::string> maxWidth;  // text such as "infinity", not a number
        std::optional<std::string> maxHeight;
        std::optional<double> minWidth;
        std::optional<double> minHeight;
        std::optional<double> value;
        std::optional<double> top;
        std::optional<double> leading;
        std::optional<double> bottom;
        std::optional<double> trailing;
        std::optional<double> horizontal;
        std::optional<double> vertical;
        std::optional<std::string> color;
        std::optional<double> lineWidth;
        std::optional<std::string> fontName;
        std::optional<double> fontSize;
        std::optional<std::string> fontWeight;
        std::optional<std::string> fontPath;
        std::optional<double> opacity;
        std::optional<std::string> animationType;
        std::optional<double> animationDuration;
        std::optional<double> animationDelay;
        std::optional<double> springResponse;
        std::optional<double> springDamping;
        std::optional<std::string> shape;
        std::optional<double> cornerRadius;
        std::optional<std::string> shadowColor;
        std::optional<double> shadowRadius;
        std::optional<double> shadowX;
        std::optional<double> shadowY;
        std::optional<std::string> borderColor;
        std::optional<double> borderWidth;
        std::optional<std::string> transitionType;
        std::optional<std::string> transitionConfigType;
        std::optional<std::string> transitionValue;
        std::optional<std::string> transitionInsertion;
        std::optional<std::string> transitionRemoval;
        std::optional<std::vector<std::string>> transitionList;
        std::optional<std::vector<CustomKeyframe>> customKeyframes;
        std::optional<std::string> mode;
        std::optional<double> scale;
        std::optional<double> offsetX;
        std::optional<double> offsetY;
        std::optional<std::string> gradientType;
        std::optional<std::vector<std::string>> colors;
        std::optional<std::vector<std::vector<double>>> stops;  // carried only
        std::optional<std::vector<double>> startPoint;
        std::optional<std::vector<double>> endPoint;
        std::optional<std::vector<double>> center;
        std::optional<double> startRadius;
        std::optional<double> endRadius;
        std::optional<double> startAngle;
        std::optional<double> endAngle;
        std::optional<double> startRadiusFraction;
        std::optional<double> endRadiusFraction;

        static constexpr auto wireFields() {
            using A = ModifierArgs;
            return std::tuple{
                field("width", &A::width),
                field("height", &A::height),
                field("maxWidth", &A::maxWidth),
                field("maxHeight", &A::maxHeight),
                field("minWidth", &A::minWidth),
                field("minHeight", &A::minHeight),
                field("value", &A::value),
                field("top", &A::top),
                field("leading", &A::leading),
                field("bottom", &A::bottom),
                field("trailing", &A::trailing),
                field("horizontal", &A::horizontal),
                field("vertical", &A::vertical),
                field("color", &A::color),
                field("lineWidth", &A::lineWidth),
                field("fontName", &A::fontName),
                field("fontSize", &A::fontSize),
                field("fontWeight", &A::fontWeight),
                field("fontPath", &A::fontPath),
                field("opacity", &A::opacity),
                field("animationType", &A::animationType),
                field("animationDuration", &A::animationDuration),
                field("animationDelay", &A::animationDelay),
                field("springResponse", &A::springResponse),
                field("springDamping", &A::springDamping),
                field("shape", &A::shape),
                field("cornerRadius", &A::cornerRadius),
                field("shadowColor", &A::shadowColor),
                field("shadowRadius", &A::shadowRadius),
                field("shadowX", &A::shadowX),
                field("shadowY", &A::shadowY),
                field("borderColor", &A::borderColor),
                field("borderWidth", &A::borderWidth),
                field("transitionType", &A::transitionType),
                field("transitionConfigType", &A::transitionConfigType),
                field("transitionValue", &A::transitionValue),
                field("transitionInsertion", &A::transitionInsertion),
                field("transitionRemoval", &A::transitionRemoval),
                field("transitionList", &A::transitionList),
                field("customKeyframes", &A::customKeyframes),
                field("mode", &A::mode),
                field("scale", &A::scale),
                field("offsetX", &A::offsetX),
                field("offsetY", &A::offsetY),
                field("gradientType", &A::gradientType),
                field("colors", &A::colors),
                field("stops", &A::stops),
                field("startPoint", &A::startPoint),
                field("endPoint", &A::endPoint),
                field("center", &A::center),
                field("startRadius", &A::startRadius),
                field("endRadius", &A::endRadius),
                field("startAngle", &A::startAngle),
                field("endAngle", &A::endAngle),
                field("startRadiusFraction", &A::startRadiusFraction),
                field("endRadiusFraction", &A::endRadiusFraction),
            };
        }
        bool operator==(const ModifierArgs&) const = default;
    };

    ModifierType type = ModifierType::frame;
    ModifierArgs args;  // required on the wire: a modifier without arguments sends {}

    static constexpr auto wireFields() {
        return std::tuple{field("type", &ViewModifier::type), field("args", &ViewModifier::args)};
    }
    bool operator==(const ViewModifier&) const = default;
};

static_assert(wire::fieldCount<ViewModifier::ModifierArgs> == 56);
static_assert(wire::fieldCount<CustomKeyframe::KeyframeModifiers> == 5);

}  // namespace zuv::view
