#include "protocol/codec/Codec.h"

#include <cmath>

#include "protocol/codec/Utf8.h"

namespace zuv::wire {

void throwInvalidFormat(std::uint8_t formatByte) {
    throw ReadError("Invalid format: " + std::to_string(formatByte));
}

void throwInvalidTextFormat(std::uint8_t formatByte) {
    throw ReadError("Invalid format for String length: " + std::to_string(formatByte));
}

void throwInvalidUtf8() {
    throw ReadError("Couldn't decode string with UTF-8 encoding");
}

bool isValidText(std::string_view text) {
    return isValidUtf8(text);
}

std::optional<std::int64_t> wholeNumber(double number) {
    if (std::isfinite(number) && number == std::trunc(number) && number >= -0x1p63 &&
        number < 0x1p63) {
        return std::int64_t(number);
    }
    return std::nullopt;
}

}  // namespace zuv::wire
