#pragma once

#include <string>

namespace zuv::kit {

enum class BlendMode {
    Normal,
    Multiply,
    Screen,
    Overlay,
    Darken,
    Lighten,
    ColorDodge,
    ColorBurn,
    SoftLight,
    HardLight,
    Difference,
    Exclusion,
    Hue,
    Saturation,
    Color,
    Luminosity
};
inline constexpr int kBlendModeCount = 16;

std::string describe(BlendMode mode);

}  // namespace zuv::kit
