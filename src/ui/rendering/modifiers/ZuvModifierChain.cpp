#include "ui/rendering/modifiers/ZuvModifierChain.h"

#include <array>

#include "ui/rendering/modifiers/Appliers.h"

namespace zuv::ui {

namespace {

using Applier = View (*)(const View&, const Args&);
using view::ModifierType;

// "animation" is read where a tree is stored, not here.
View unchanged(const View& view, const Args&) {
    return view;
}

// One applier per modifier type, in the type's declared order.
constexpr std::array<Applier, 20> kAppliers{
    &applyFrame,              // frame
    &applyPadding,            // padding
    &applyPadding,            // margin
    &applyBackground,         // background
    &applyForegroundColor,    // foregroundColor
    &applyForegroundColor,    // fill
    &applyForegroundColor,    // stroke
    &applyFont,               // font
    &applyCornerRadius,       // cornerRadius
    &applyOpacity,            // opacity
    &applyClipShape,          // clipShape
    &applyShadow,             // shadow
    &applyOverlay,            // overlay
    &applyBorder,             // border
    &unchanged,               // animation
    &applyContentTransition,  // contentTransition
    &applyTransition,         // transition
    &applyBlendMode,          // blendMode
    &applyScale,              // scale
    &applyOffset,             // offset
};
static_assert(static_cast<int>(ModifierType::offset) + 1 == kAppliers.size());

}  // namespace

View ZuvModifierChain::apply(View content, const std::vector<view::ViewModifier>& modifiers) {
    for (const auto& modifier : modifiers) {
        content = kAppliers[static_cast<std::size_t>(modifier.type)](content, modifier.args);
    }
    return content;
}

}  // namespace zuv::ui
