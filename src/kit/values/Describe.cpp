#include "kit/values/Describe.h"

#include <charconv>
#include <cmath>

#include "utils/DebugPrint.h"

namespace zuv::kit {

std::string formatNumber(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string quoted(std::string_view text) {
    std::string out;
    debug_form::appendText(out, text);
    return out;
}

Fields& Fields::add(std::string_view name, double value) {
    return add(name, std::string_view(formatNumber(value)));
}

Fields& Fields::add(std::string_view name, const std::optional<double>& value) {
    return value ? add(name, *value) : *this;
}

Fields& Fields::add(std::string_view name, std::string_view value) {
    if (!text_.empty()) text_ += ' ';
    text_.append(name).append("=").append(value);
    return *this;
}

Fields& Fields::addQuoted(std::string_view name, std::string_view value) {
    return add(name, std::string_view(quoted(value)));
}

Fields& Fields::flag(std::string_view name, bool on) {
    if (!on) return *this;
    if (!text_.empty()) text_ += ' ';
    text_.append(name);
    return *this;
}

}  // namespace zuv::kit
