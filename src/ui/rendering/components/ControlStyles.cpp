#include "ui/rendering/components/ControlStyles.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/modifiers/ViewColors.h"

namespace zuv::ui {

namespace {

template <class Style>
struct StyleName {
    std::string_view name;
    Style style;
};

constexpr std::array<StyleName<kit::ToggleStyle>, 3> kToggleStyles{{
    {"switch", kit::ToggleStyle::Switch},
    {"button", kit::ToggleStyle::Button},
    {"checkbox", kit::ToggleStyle::Checkbox},
}};

constexpr std::array<StyleName<kit::TextFieldStyle>, 3> kTextFieldStyles{{
    {"plain", kit::TextFieldStyle::Plain},
    {"roundedborder", kit::TextFieldStyle::RoundedBorder},
    {"squareborder", kit::TextFieldStyle::SquareBorder},
}};

constexpr std::array<StyleName<kit::PickerStyle>, 4> kPickerStyles{{
    {"menu", kit::PickerStyle::Menu},
    {"segmented", kit::PickerStyle::Segmented},
    {"inline", kit::PickerStyle::Inline},
    {"radiogroup", kit::PickerStyle::RadioGroup},
}};

template <class Style, std::size_t N>
std::optional<Style> styleNamed(const std::array<StyleName<Style>, N>& table,
                                const std::optional<std::string>& name) {
    if (!name) return std::nullopt;
    const std::string lowered = lowercased(*name);
    for (const auto& entry : table) {
        if (lowered == entry.name) return entry.style;
    }
    return std::nullopt;
}

void applyTint(kit::EnvironmentPatch& patch, const std::optional<std::string>& tint) {
    if (tint) patch.tint = zuvColor(*tint);
}

void applyDisabledState(kit::EnvironmentPatch& patch, const std::optional<bool>& disabled) {
    if (disabled.value_or(false)) patch.disable = true;
}

}  // namespace

kit::View applyToggleStyles(kit::View view, const ViewNode::ToggleStyles* styles) {
    kit::EnvironmentPatch patch;
    if (styles) {
        patch.controls.toggle = styleNamed(kToggleStyles, styles->style);
        applyTint(patch, styles->tint);
        applyDisabledState(patch, styles->disabled);
    }
    return view.environment(std::move(patch));
}

kit::View applyTextFieldStyles(kit::View view, const ViewNode::TextFieldStyles* styles) {
    kit::EnvironmentPatch patch;
    if (styles) {
        patch.controls.textField = styleNamed(kTextFieldStyles, styles->style);
        applyDisabledState(patch, styles->disabled);
    }
    return view.environment(std::move(patch));
}

kit::View applySliderStyles(kit::View view, const ViewNode::SliderStyles* styles) {
    kit::EnvironmentPatch patch;
    if (styles) {
        applyTint(patch, styles->tint);
        applyDisabledState(patch, styles->disabled);
    }
    return view.environment(std::move(patch));
}

kit::View applyPickerStyles(kit::View view, const ViewNode::PickerStyles* styles) {
    kit::EnvironmentPatch patch;
    if (styles) {
        patch.controls.picker = styleNamed(kPickerStyles, styles->style);
        applyDisabledState(patch, styles->disabled);
    }
    return view.environment(std::move(patch));
}

}  // namespace zuv::ui
