#include "ui/rendering/builders/button/ButtonStyles.h"

#include <optional>
#include <utility>

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/modifiers/NameTable.h"
#include "ui/rendering/modifiers/ViewColors.h"

namespace zuv::ui {

namespace {

constexpr Names<kit::ButtonRole, 2> kRoles{{
    {"destructive", kit::ButtonRole::Destructive},
    {"cancel", kit::ButtonRole::Cancel},
}};

constexpr Names<kit::ButtonStyle, 5> kStyles{{
    {"bordered", kit::ButtonStyle::Bordered},
    {"borderedprominent", kit::ButtonStyle::BorderedProminent},
    {"borderless", kit::ButtonStyle::Borderless},
    {"plain", kit::ButtonStyle::Plain},
    {"link", kit::ButtonStyle::Link},
}};

constexpr Names<kit::ButtonBorderShape, 3> kBorderShapes{{
    {"capsule", kit::ButtonBorderShape::Capsule},
    {"roundedrectangle", kit::ButtonBorderShape::RoundedRectangle},
    {"circle", kit::ButtonBorderShape::Circle},
}};

constexpr Names<kit::ControlSize, 5> kControlSizes{{
    {"mini", kit::ControlSize::Mini},
    {"small", kit::ControlSize::Small},
    {"regular", kit::ControlSize::Regular},
    {"large", kit::ControlSize::Large},
    {"extralarge", kit::ControlSize::ExtraLarge},
}};

constexpr Names<kit::LabelStyle, 3> kLabelStyles{{
    {"icononly", kit::LabelStyle::IconOnly},
    {"titleonly", kit::LabelStyle::TitleOnly},
    {"titleandicon", kit::LabelStyle::TitleAndIcon},
}};

template <class T, std::size_t N>
std::optional<T> named(const Names<T, N>& table, const std::optional<std::string>& word) {
    if (!word) return std::nullopt;
    return lookup(table, lowercased(*word));
}

}  // namespace

kit::ButtonRole buttonRoleNamed(const std::string* role) {
    if (!role) return kit::ButtonRole::None;
    return lookup(kRoles, lowercased(*role)).value_or(kit::ButtonRole::None);
}

kit::View applyButtonStyles(kit::View view, const ViewNode::ButtonStyles* styles) {
    if (!styles) return view;
    kit::EnvironmentPatch patch;
    patch.controls.button = named(kStyles, styles->style);
    patch.controls.buttonBorderShape = named(kBorderShapes, styles->borderShape);
    // The radius belongs to the rounded rectangle alone.
    if (patch.controls.buttonBorderShape == kit::ButtonBorderShape::RoundedRectangle)
        patch.controls.buttonCornerRadius = styles->cornerRadius;
    patch.controls.controlSize = named(kControlSizes, styles->controlSize);
    if (styles->tint) patch.tint = zuvColor(*styles->tint);
    patch.controls.label = named(kLabelStyles, styles->labelStyle);
    if (styles->disabled.value_or(false)) patch.disable = true;
    // Always one layer, so a later change of style keeps the button's place.
    return view.environment(std::move(patch));
}

}  // namespace zuv::ui
