#include "kit/values/Color.h"

#include <algorithm>
#include <cmath>

#include "kit/values/Describe.h"

namespace zuv::kit {
namespace {

double unit(double value) {
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

}  // namespace

Color Color::rgb(double red, double green, double blue, double alpha) {
    Color color;
    color.red = unit(red);
    color.green = unit(green);
    color.blue = unit(blue);
    color.alpha = unit(alpha);
    return color;
}

Color Color::semantic(Role role) {
    Color color;
    color.role = role;
    return color;
}

Color Color::opacity(double factor) const {
    Color color = *this;
    color.alpha = unit(alpha * (std::isnan(factor) ? 0.0 : factor));
    return color;
}

std::string Color::describe() const {
    static const char* const names[] = {"rgb", "primary", "secondary", "accent", "clear"};
    std::string text = names[static_cast<int>(role)];
    if (role == Role::Rgb) {
        text += "(" + formatNumber(red) + "," + formatNumber(green) + "," + formatNumber(blue) +
                "," + formatNumber(alpha) + ")";
    } else if (alpha != 1) {
        text += "@" + formatNumber(alpha);
    }
    return text;
}

}  // namespace zuv::kit
