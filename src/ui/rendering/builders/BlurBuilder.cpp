// The visual-effect blur: a material, blending behind the window or within
// it, an emphasis flag and an optional corner radius.

#include <array>
#include <string_view>

#include "ui/rendering/Builders.h"
#include "ui/rendering/modifiers/Limits.h"

namespace zuv::ui {

namespace {

struct MaterialName {
    std::string_view name;
    kit::Material material;
};

// Exact names; the size words stand for the nearest material.
constexpr std::array<MaterialName, 19> kMaterials{{
    {"headerView", kit::Material::HeaderView},
    {"menu", kit::Material::Menu},
    {"popover", kit::Material::Popover},
    {"sidebar", kit::Material::Sidebar},
    {"fullScreenUI", kit::Material::FullScreenUI},
    {"hud", kit::Material::HudWindow},
    {"sheet", kit::Material::Sheet},
    {"windowBackground", kit::Material::WindowBackground},
    {"contentBackground", kit::Material::ContentBackground},
    {"underWindowBackground", kit::Material::UnderWindowBackground},
    {"underPageBackground", kit::Material::UnderPageBackground},
    {"titlebar", kit::Material::Titlebar},
    {"selection", kit::Material::Selection},
    {"tooltip", kit::Material::Popover},
    {"ultraThin", kit::Material::HudWindow},
    {"thin", kit::Material::Popover},
    {"regular", kit::Material::ContentBackground},
    {"thick", kit::Material::Sidebar},
    {"ultraThick", kit::Material::HeaderView},
}};

kit::Material parseMaterial(std::string_view name) {
    for (const MaterialName& entry : kMaterials) {
        if (entry.name == name) return entry.material;
    }
    return kit::Material::Popover;
}

}  // namespace

kit::View build::visualEffectBlur(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    kit::VisualEffectContent content;
    content.material = parseMaterial(p.material() ? *p.material() : "popover");
    content.withinWindow = p.blendingMode() && *p.blendingMode() == "withinWindow";
    content.emphasized = p.isEmphasized() && *p.isEmphasized();
    if (const double* radius = p.cornerRadius()) content.cornerRadius = limits::radius(*radius);
    return kit::visualEffect(content);
}

}  // namespace zuv::ui
