#include "kit/values/BlendMode.h"

#include <array>

namespace zuv::kit {

std::string describe(BlendMode mode) {
    static constexpr std::array<const char*, kBlendModeCount> names{
        "normal",     "multiply",   "screen",    "overlay",   "darken",     "lighten",
        "colorDodge", "colorBurn",  "softLight", "hardLight", "difference", "exclusion",
        "hue",        "saturation", "color",     "luminosity"};
    return names[static_cast<int>(mode)];
}

}  // namespace zuv::kit
