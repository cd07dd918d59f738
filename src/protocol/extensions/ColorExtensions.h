#pragma once

// Colour strings from the driver, as toolkit-neutral values: a colour name or
// "#" with 3, 6 or 8 hex digits (8 digits: alpha first), optionally followed by
// ":" and an opacity. Views, the status icon and the canvas each read them by
// their own rules; none of the readers fails. The platform layer turns the
// results into its colours (named colours follow its palette and appearance).

#include <optional>
#include <string_view>
#include <variant>

namespace zuv::view {

// Four channels in the sRGB space, each an 8-bit value divided by 255.
struct RgbaColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double opacity = 1;

    // Hex digits with or without "#": RGB, RRGGBB or AARRGGBB; any other length
    // is opaque black. Takes no names and no opacity suffix: the canvas reads
    // all its colours this way.
    static RgbaColor fromHex(std::string_view text);

    bool operator==(const RgbaColor&) const = default;
};

// The toolkit's named view colours.
enum class ViewColorName {
    red,
    blue,
    green,
    yellow,
    orange,
    purple,
    pink,
    white,
    black,
    gray,
    clear,
    indigo,
    cyan,
    mint,
    teal,
    brown,
    primary,
    secondary,
    accentColor,
};

// The platform's system colours that the status icon uses for the same names.
enum class SystemColorName {
    systemRed,
    systemBlue,
    systemGreen,
    systemYellow,
    systemOrange,
    systemPurple,
    systemPink,
    white,
    black,
    systemGray,
    clear,
    systemIndigo,
    cyan,  // the plain cyan, not a system colour
    systemMint,
    systemTeal,
    systemBrown,
    label,
    secondaryLabel,
    controlAccent,
};

// A colour of a view: unknown names give `primary`.
struct ViewColor {
    std::variant<ViewColorName, RgbaColor> base = ViewColorName::primary;
    // Multiplies the base's own opacity; passed on as sent (no clamping, NaN
    // and infinities included).
    std::optional<double> opacity;

    static ViewColor fromZuvColor(std::string_view zuvColor);

    bool operator==(const ViewColor&) const = default;
};

// The colour of a configured status-icon symbol: unknown names give `label`.
struct StatusIconColor {
    std::variant<SystemColorName, RgbaColor> base = SystemColorName::label;
    // Replaces the base's alpha; set only for an opacity below 1.
    std::optional<double> alpha;

    static StatusIconColor fromZuvColor(std::string_view zuvColor);

    bool operator==(const StatusIconColor&) const = default;
};

}  // namespace zuv::view
