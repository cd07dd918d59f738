#include "ui/rendering/components/NumberText.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace zuv::ui {

namespace {

// Beyond this a whole number no longer has every integer beside it.
constexpr double kPlainLimit = 9007199254740992.0;  // 2^53
constexpr double kPlainFloor = 1e-4;

}  // namespace

std::string numberText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const double magnitude = std::fabs(value);
    const bool plain = magnitude == 0 || (magnitude >= kPlainFloor && magnitude < kPlainLimit);
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value,
                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    if (plain && text.find('.') == std::string::npos) text += ".0";
    return text;
}

}  // namespace zuv::ui
