#include "ui/rendering/modifiers/ViewColors.h"

#include <array>
#include <variant>

#include "protocol/extensions/ColorExtensions.h"

namespace zuv::ui {

namespace {

kit::Color rgb255(int red, int green, int blue) {
    return kit::Color::rgb(red / 255.0, green / 255.0, blue / 255.0);
}

// The light-appearance values of the named colours, in the table's order.
kit::Color named(view::ViewColorName name) {
    using N = view::ViewColorName;
    switch (name) {
        case N::primary:
            return kit::Color::primary();
        case N::secondary:
            return kit::Color::secondary();
        case N::accentColor:
            return kit::Color::accent();
        case N::clear:
            return kit::Color::clear();
        case N::white:
            return kit::Color::white();
        case N::black:
            return kit::Color::black();
        case N::gray:
            return kit::Color::gray();
        default:
            break;
    }
    static const std::array<std::array<int, 3>, 16> kRgb{{
        {255, 59, 48},   // red
        {0, 122, 255},   // blue
        {52, 199, 89},   // green
        {255, 204, 0},   // yellow
        {255, 149, 0},   // orange
        {175, 82, 222},  // purple
        {255, 45, 85},   // pink
        {},              // white
        {},              // black
        {},              // gray
        {},              // clear
        {88, 86, 214},   // indigo
        {50, 173, 230},  // cyan
        {0, 199, 190},   // mint
        {48, 176, 199},  // teal
        {162, 132, 94},  // brown
    }};
    const auto& c = kRgb[static_cast<int>(name)];
    return rgb255(c[0], c[1], c[2]);
}

}  // namespace

kit::Color zuvColor(std::string_view text) {
    const view::ViewColor parsed = view::ViewColor::fromZuvColor(text);
    const kit::Color base = std::visit(
        [](const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, view::RgbaColor>) {
                return kit::Color::rgb(value.red, value.green, value.blue, value.opacity);
            } else {
                return named(value);
            }
        },
        parsed.base);
    return parsed.opacity ? base.opacity(*parsed.opacity) : base;
}

}  // namespace zuv::ui
