#include "ui/rendering/components/ControlStyles.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/modifiers/ViewColors.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

template <class Style>
struct StyleName {
    std::string_view name;
    Style style;
};

constexpr std::array<StyleName<views::ToggleStyle>, 3> kToggleStyles{{
    {"switch", views::ToggleStyle::Switch},
    {"button", views::ToggleStyle::Button},
    {"checkbox", views::ToggleStyle::Checkbox},
}};

constexpr std::array<StyleName<views::TextFieldStyle>, 3> kTextFieldStyles{{
    {"plain", views::TextFieldStyle::Plain},
    {"roundedborder", views::TextFieldStyle::RoundedBorder},
    {"squareborder", views::TextFieldStyle::SquareBorder},
}};

constexpr std::array<StyleName<views::PickerStyle>, 4> kPickerStyles{{
    {"menu", views::PickerStyle::Menu},
    {"segmented", views::PickerStyle::Segmented},
    {"inline", views::PickerStyle::Inline},
    {"radiogroup", views::PickerStyle::RadioGroup},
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

void applyTint(views::EnvironmentPatch& patch, const std::optional<std::string>& tint) {
    if (tint) patch.tint = zuvColor(*tint);
}

void applyDisabledState(views::EnvironmentPatch& patch, const std::optional<bool>& disabled) {
    if (disabled.value_or(false)) patch.disable = true;
}

}  // namespace

views::View applyToggleStyles(views::View view, const ViewNode::ToggleStyles* styles) {
    views::EnvironmentPatch patch;
    if (styles) {
        patch.controls.toggle = styleNamed(kToggleStyles, styles->style);
        applyTint(patch, styles->tint);
        applyDisabledState(patch, styles->disabled);
    }
    return view.environment(std::move(patch));
}

views::View applyTextFieldStyles(views::View view, const ViewNode::TextFieldStyles* styles) {
    views::EnvironmentPatch patch;
    if (styles) {
        patch.controls.textField = styleNamed(kTextFieldStyles, styles->style);
        applyDisabledState(patch, styles->disabled);
    }
    return view.environment(std::move(patch));
}

views::View applySliderStyles(views::View view, const ViewNode::SliderStyles* styles) {
    views::EnvironmentPatch patch;
    if (styles) {
        applyTint(patch, styles->tint);
        applyDisabledState(patch, styles->disabled);
    }
    return view.environment(std::move(patch));
}

views::View applyPickerStyles(views::View view, const ViewNode::PickerStyles* styles) {
    views::EnvironmentPatch patch;
    if (styles) {
        patch.controls.picker = styleNamed(kPickerStyles, styles->style);
        applyDisabledState(patch, styles->disabled);
    }
    return view.environment(std::move(patch));
}

}  // namespace zuv::ui
