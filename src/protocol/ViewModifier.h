#pragma once

// One styling modifier of a view node: a name from a closed table of twenty
// and one flat argument record shared by all of them. Which arguments a
// modifier reads, and their defaults, belong to the render engine.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/HeapOptional.h"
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
        HeapOptional<std::string> maxWidth;  // text such as "infinity", not a number
        HeapOptional<std::string> maxHeight;
        std::optional<double> minWidth;
        std::optional<double> minHeight;
        std::optional<double> value;
        std::optional<double> top;
        std::optional<double> leading;
        std::optional<double> bottom;
        std::optional<double> trailing;
        std::optional<double> horizontal;
        std::optional<double> vertical;
        HeapOptional<std::string> color;
        std::optional<double> lineWidth;
        HeapOptional<std::string> fontName;
        std::optional<double> fontSize;
        HeapOptional<std::string> fontWeight;
        HeapOptional<std::string> fontPath;
        std::optional<double> opacity;
        HeapOptional<std::string> animationType;
        std::optional<double> animationDuration;
        std::optional<double> animationDelay;
        std::optional<double> springResponse;
        std::optional<double> springDamping;
        HeapOptional<std::string> shape;
        std::optional<double> cornerRadius;
        HeapOptional<std::string> shadowColor;
        std::optional<double> shadowRadius;
        std::optional<double> shadowX;
        std::optional<double> shadowY;
        HeapOptional<std::string> borderColor;
        std::optional<double> borderWidth;
        HeapOptional<std::string> transitionType;
        HeapOptional<std::string> transitionConfigType;
        HeapOptional<std::string> transitionValue;
        HeapOptional<std::string> transitionInsertion;
        HeapOptional<std::string> transitionRemoval;
        HeapOptional<std::vector<std::string>> transitionList;
        HeapOptional<std::vector<CustomKeyframe>> customKeyframes;
        HeapOptional<std::string> mode;
        std::optional<double> scale;
        std::optional<double> offsetX;
        std::optional<double> offsetY;
        HeapOptional<std::string> gradientType;
        HeapOptional<std::vector<std::string>> colors;
        HeapOptional<std::vector<std::vector<double>>> stops;  // carried only
        HeapOptional<std::vector<double>> startPoint;
        HeapOptional<std::vector<double>> endPoint;
        HeapOptional<std::vector<double>> center;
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
