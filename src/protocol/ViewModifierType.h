#pragma once

// The closed set of modifier names. The wire name is the enumerator's own
// spelling, matched exactly.

#include <cstddef>

#include "protocol/codec/NameTable.h"

namespace zuv::view {

// Every modifier in wire order, with the render engine's applier for it
// (Padding names applyPadding; ui/rendering/modifiers binds the names). One
// list gives the enumeration, its name table and the applier table, so they
// cannot drift apart; it stays defined for the render engine to expand.
#define ZUV_VIEW_MODIFIERS(X)               \
    X(frame, Frame)                         \
    X(padding, Padding)                     \
    X(margin, Padding)                      \
    X(background, Background)               \
    X(foregroundColor, ForegroundColor)     \
    X(fill, ForegroundColor)                \
    X(stroke, ForegroundColor)              \
    X(font, Font)                           \
    X(cornerRadius, CornerRadius)           \
    X(opacity, Opacity)                     \
    X(clipShape, ClipShape)                 \
    X(shadow, Shadow)                       \
    X(overlay, Overlay)                     \
    X(border, Border)                       \
    X(animation, Animation)                 \
    X(contentTransition, ContentTransition) \
    X(transition, Transition)               \
    X(blendMode, BlendMode)                 \
    X(scale, Scale)                         \
    X(offset, Offset)

enum class ModifierType {
#define ZUV_VIEW_MODIFIER_ENUMERATOR(name, applier) name,
    ZUV_VIEW_MODIFIERS(ZUV_VIEW_MODIFIER_ENUMERATOR)
#undef ZUV_VIEW_MODIFIER_ENUMERATOR
};

#define ZUV_VIEW_MODIFIER_COUNT(name, applier) +1
inline constexpr std::size_t kModifierTypeCount = 0 ZUV_VIEW_MODIFIERS(ZUV_VIEW_MODIFIER_COUNT);
#undef ZUV_VIEW_MODIFIER_COUNT

#define ZUV_VIEW_MODIFIER_NAME(name, applier) #name,
inline constexpr wire::NameTable<ModifierType, kModifierTypeCount> kModifierTypeNames{
    "modifier type", {ZUV_VIEW_MODIFIERS(ZUV_VIEW_MODIFIER_NAME)}};
#undef ZUV_VIEW_MODIFIER_NAME

}  // namespace zuv::view

namespace zuv::wire {
template <>
struct Codec<view::ModifierType> : NameCodec<view::kModifierTypeNames> {};
}  // namespace zuv::wire
