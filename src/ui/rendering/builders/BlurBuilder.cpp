// The visual-effect blur: a material, blending behind the window or within
// it, an emphasis flag and an optional corner radius.

#include <array>
#include <string_view>

#include "ui/rendering/Builders.h"
#include "ui/rendering/modifiers/Limits.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

struct MaterialName {
    std::string_view name;
    views::Material material;
};

// Exact names; the size words stand for the nearest material.
constexpr std::array<MaterialName, 19> kMaterials{{
    {"headerView", views::Material::HeaderView},
    {"menu", views::Material::Menu},
    {"popover", views::Material::Popover},
    {"sidebar", views::Material::Sidebar},
    {"fullScreenUI", views::Material::FullScreenUI},
    {"hud", views::Material::HudWindow},
    {"sheet", views::Material::Sheet},
    {"windowBackground", views::Material::WindowBackground},
    {"contentBackground", views::Material::ContentBackground},
    {"underWindowBackground", views::Material::UnderWindowBackground},
    {"underPageBackground", views::Material::UnderPageBackground},
    {"titlebar", views::Material::Titlebar},
    {"selection", views::Material::Selection},
    {"tooltip", views::Material::Popover},
    {"ultraThin", views::Material::HudWindow},
    {"thin", views::Material::Popover},
    {"regular", views::Material::ContentBackground},
    {"thick", views::Material::Sidebar},
    {"ultraThick", views::Material::HeaderView},
}};

views::Material parseMaterial(std::string_view name) {
    for (const MaterialName& entry : kMaterials) {
        if (entry.name == name) return entry.material;
    }
    return views::Material::Popover;
}

}  // namespace

views::View build::visualEffectBlur(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    views::VisualEffectContent content;
    content.material = parseMaterial(p.material() ? *p.material() : "popover");
    content.withinWindow = p.blendingMode() && *p.blendingMode() == "withinWindow";
    content.emphasized = p.isEmphasized() && *p.isEmphasized();
    if (const double* radius = p.cornerRadius()) content.cornerRadius = limits::radius(*radius);
    return views::visualEffect(content);
}

}  // namespace zuv::ui
