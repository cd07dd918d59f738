#include "ui/rendering/modifiers/ZuvModifierChain.h"

#include <array>

#include "protocol/ViewModifierType.h"
#include "ui/rendering/modifiers/Appliers.h"

namespace zuv::ui {

namespace {

using Applier = View (*)(const View&, const Args&);

// One applier per modifier type, indexed by the type.
#define ZUV_MODIFIER_APPLIER(name, applier) &apply##applier,
constexpr std::array<Applier, view::kModifierTypeCount> kAppliers{
    ZUV_VIEW_MODIFIERS(ZUV_MODIFIER_APPLIER)};
#undef ZUV_MODIFIER_APPLIER

}  // namespace

View ZuvModifierChain::apply(View content, const std::vector<view::ViewModifier>& modifiers) {
    for (const auto& modifier : modifiers) {
        content = kAppliers[static_cast<std::size_t>(modifier.type)](content, modifier.args);
    }
    return content;
}

}  // namespace zuv::ui
