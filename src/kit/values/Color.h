#pragma once

// A colour: sRGB components, or one of the semantic colours that take their
// value from the environment when painted.

#include <string>

namespace zuv::kit {

struct Color {
    enum class Role { Rgb, Primary, Secondary, Accent, Clear };

    Role role = Role::Rgb;
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;  // for semantic colours: a factor on the resolved alpha

    bool operator==(const Color&) const = default;

    static Color rgb(double red, double green, double blue, double alpha = 1);
    static Color primary() { return semantic(Role::Primary); }
    static Color secondary() { return semantic(Role::Secondary); }
    static Color accent() { return semantic(Role::Accent); }
    static Color clear() { return semantic(Role::Clear); }
    static Color black() { return rgb(0, 0, 0); }
    static Color white() { return rgb(1, 1, 1); }
    static Color gray() { return rgb(142 / 255.0, 142 / 255.0, 147 / 255.0); }

    // Multiplies the alpha; hostile factors clamp to 0…1.
    Color opacity(double factor) const;

    std::string describe() const;

  private:
    static Color semantic(Role role);
};

}  // namespace zuv::kit
