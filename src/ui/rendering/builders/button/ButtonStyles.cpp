#include "ui/rendering/builders/button/ButtonStyles.h"

#include <optional>
#include <utility>

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/modifiers/NameTable.h"
#include "ui/rendering/modifiers/ViewColors.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

constexpr Names<views::ButtonRole, 2> kRoles{{
    {"destructive", views::ButtonRole::Destructive},
    {"cancel", views::ButtonRole::Cancel},
}};

constexpr Names<views::ButtonStyle, 5> kStyles{{
    {"bordered", views::ButtonStyle::Bordered},
    {"borderedprominent", views::ButtonStyle::BorderedProminent},
    {"borderless", views::ButtonStyle::Borderless},
    {"plain", views::ButtonStyle::Plain},
    {"link", views::ButtonStyle::Link},
}};

constexpr Names<views::ButtonBorderShape, 3> kBorderShapes{{
    {"capsule", views::ButtonBorderShape::Capsule},
    {"roundedrectangle", views::ButtonBorderShape::RoundedRectangle},
    {"circle", views::ButtonBorderShape::Circle},
}};

constexpr Names<views::ControlSize, 5> kControlSizes{{
    {"mini", views::ControlSize::Mini},
    {"small", views::ControlSize::Small},
    {"regular", views::ControlSize::Regular},
    {"large", views::ControlSize::Large},
    {"extralarge", views::ControlSize::ExtraLarge},
}};

constexpr Names<views::LabelStyle, 3> kLabelStyles{{
    {"icononly", views::LabelStyle::IconOnly},
    {"titleonly", views::LabelStyle::TitleOnly},
    {"titleandicon", views::LabelStyle::TitleAndIcon},
}};

template <class T, std::size_t N>
std::optional<T> named(const Names<T, N>& table, const std::optional<std::string>& word) {
    if (!word) return std::nullopt;
    return lookup(table, lowercased(*word));
}

}  // namespace

views::ButtonRole buttonRoleNamed(const std::string* role) {
    if (!role) return views::ButtonRole::None;
    return lookup(kRoles, lowercased(*role)).value_or(views::ButtonRole::None);
}

views::View applyButtonStyles(views::View view, const ViewNode::ButtonStyles* styles) {
    if (!styles) return view;
    views::EnvironmentPatch patch;
    patch.controls.button = named(kStyles, styles->style);
    patch.controls.buttonBorderShape = named(kBorderShapes, styles->borderShape);
    // The radius belongs to the rounded rectangle alone.
    if (patch.controls.buttonBorderShape == views::ButtonBorderShape::RoundedRectangle)
        patch.controls.buttonCornerRadius = styles->cornerRadius;
    patch.controls.controlSize = named(kControlSizes, styles->controlSize);
    if (styles->tint) patch.tint = zuvColor(*styles->tint);
    patch.controls.label = named(kLabelStyles, styles->labelStyle);
    if (styles->disabled.value_or(false)) patch.disable = true;
    // Always one layer, so a later change of style keeps the button's place.
    return view.environment(std::move(patch));
}

}  // namespace zuv::ui
