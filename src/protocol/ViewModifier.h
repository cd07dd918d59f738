#pragma once

// One styling modifier of a view node: a name from a closed table
// (ViewModifierType.h) and one flat argument record shared by all of them.
// Which arguments a modifier reads, and their defaults, belong to the render
// engine.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/KeyedRecord.h"
#include "protocol/ViewModifierType.h"
#include "protocol/codec/Record.h"
#include "protocol/types/GradientGeometry.h"

namespace zuv::view {

using wire::field;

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

// The arguments of every modifier kind, in wire order.
#define ZUV_MODIFIER_ARGS_FIELDS(X)             \
    X(Number, width)                            \
    X(Number, height)                           \
    /* text such as "infinity", not a number */ \
    X(Text, maxWidth)                           \
    X(Text, maxHeight)                          \
    X(Number, minWidth)                         \
    X(Number, minHeight)                        \
    X(Number, value)                            \
    X(Number, top)                              \
    X(Number, leading)                          \
    X(Number, bottom)                           \
    X(Number, trailing)                         \
    X(Number, horizontal)                       \
    X(Number, vertical)                         \
    X(Text, color)                              \
    X(Number, lineWidth)                        \
    X(Text, fontName)                           \
    X(Number, fontSize)                         \
    X(Text, fontWeight)                         \
    X(Text, fontPath)                           \
    X(Number, opacity)                          \
    X(Text, animationType)                      \
    X(Number, animationDuration)                \
    X(Number, animationDelay)                   \
    X(Number, springResponse)                   \
    X(Number, springDamping)                    \
    X(Text, shape)                              \
    X(Number, cornerRadius)                     \
    X(Text, shadowColor)                        \
    X(Number, shadowRadius)                     \
    X(Number, shadowX)                          \
    X(Number, shadowY)                          \
    X(Text, borderColor)                        \
    X(Number, borderWidth)                      \
    X(Text, transitionType)                     \
    X(Text, transitionConfigType)               \
    X(Text, transitionValue)                    \
    X(Text, transitionInsertion)                \
    X(Text, transitionRemoval)                  \
    X(List<std::string>, transitionList)        \
    X(List<CustomKeyframe>, customKeyframes)    \
    X(Text, mode)                               \
    X(Number, scale)                            \
    X(Number, offsetX)                          \
    X(Number, offsetY)                          \
    X(Text, gradientType)                       \
    X(List<std::string>, colors)                \
    /* carried only */                          \
    X(List<std::vector<double>>, stops)         \
    ZUV_GRADIENT_GEOMETRY_FIELDS(X)

namespace modifier_kinds {
using Text = keyed::Plain<std::string>;
using Number = keyed::Plain<double>;
template <class T>
using List = keyed::Plain<std::vector<T>>;
}  // namespace modifier_kinds

#define ZUV_MODIFIER_ARGS_KEY(Kind, name) name,
enum class ModifierArgsKey : std::uint8_t { ZUV_MODIFIER_ARGS_FIELDS(ZUV_MODIFIER_ARGS_KEY) };
#undef ZUV_MODIFIER_ARGS_KEY

#define ZUV_MODIFIER_ARGS_KIND(Kind, name) , modifier_kinds::Kind
using ModifierArgsBase =
    keyed::KeyedRecord<ModifierArgsKey ZUV_MODIFIER_ARGS_FIELDS(ZUV_MODIFIER_ARGS_KIND)>;
#undef ZUV_MODIFIER_ARGS_KIND

struct ViewModifier {
    using ModifierType = view::ModifierType;

    // Every argument is optional and stored only when present; read one as
    // args.width() (nullptr when absent), set it as args.set<ModifierArgs::Key::width>(10.0).
    struct ModifierArgs : ModifierArgsBase {
        using Key = ModifierArgsKey;

        ZUV_MODIFIER_ARGS_FIELDS(ZUV_KEYED_RECORD_ACCESSOR)

        static constexpr auto wireFields() {
#define ZUV_MODIFIER_ARGS_ENTRY(Kind, name) wire::keyedField<ModifierArgs, Key::name>(#name),
            return std::tuple{ZUV_MODIFIER_ARGS_FIELDS(ZUV_MODIFIER_ARGS_ENTRY)};
#undef ZUV_MODIFIER_ARGS_ENTRY
        }

        // Every argument equal, texts byte for byte.
        bool operator==(const ModifierArgs& other) const {
            return fields().equals<keyed::ExactSame>(other.fields());
        }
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

#undef ZUV_MODIFIER_ARGS_FIELDS

}  // namespace zuv::view
