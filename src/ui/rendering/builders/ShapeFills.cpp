#include "ui/rendering/builders/ShapeFills.h"

#include "ui/rendering/builders/Gradients.h"
#include "ui/rendering/modifiers/ViewColors.h"

namespace zuv::ui {

const view::ViewModifier::ModifierArgs* fillModifierArgs(const ViewNode& node) {
    if (!node.modifiers) return nullptr;
    for (const view::ViewModifier& modifier : *node.modifiers) {
        if (modifier.type == view::ModifierType::fill) return &modifier.args;
    }
    return nullptr;
}

std::optional<kit::Color> fillColor(const ViewNode& node) {
    if (!node.modifiers) return std::nullopt;
    for (const view::ViewModifier& modifier : *node.modifiers) {
        if (modifier.type != view::ModifierType::fill) continue;
        if (const std::string* color = modifier.args.color()) return zuvColor(*color);
    }
    return std::nullopt;
}

kit::ShapeFill resolvedFill(const ViewNode& node) {
    if (const auto* args = fillModifierArgs(node)) {
        if (auto gradient = gradientFillFromArgs(*args)) return std::move(*gradient);
    }
    return fillColor(node).value_or(kit::Color::clear());
}

}  // namespace zuv::ui
