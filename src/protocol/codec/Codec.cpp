#include "protocol/codec/Codec.h"

#include <cmath>

#include "protocol/codec/Utf8.h"

namespace zuv::wire {

std::string_view describe(Kind kind) {
    switch (kind) {
        case Kind::nil:
            return "nil";
        case Kind::boolean:
            return "boolean";
        case Kind::positiveInteger:
        case Kind::negativeInteger:
            return "integer";
        case Kind::float32:
            return "float 32";
        case Kind::float64:
            return "float 64";
        case Kind::text:
            return "text";
        case Kind::binary:
            return "binary data";
        case Kind::array:
            return "array";
        case Kind::map:
            return "map";
        case Kind::extension:
            return "extension";
    }
    return "unknown value";
}

void throwMismatch(std::string_view expected, Kind found) {
    throw ReadError("expected " + std::string(expected) + ", found " +
                    std::string(describe(found)));
}

void throwInvalidUtf8() {
    throw ReadError("text is not valid UTF-8");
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
