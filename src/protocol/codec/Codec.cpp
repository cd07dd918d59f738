#include "protocol/codec/Codec.h"

#include <cmath>
#include <limits>

#include "protocol/codec/Utf8.h"

namespace zuv::wire {

std::string_view describe(const Object& value) {
    switch (value.type) {
        case msgpack::type::NIL:
            return "nil";
        case msgpack::type::BOOLEAN:
            return "boolean";
        case msgpack::type::POSITIVE_INTEGER:
            return "integer";
        case msgpack::type::NEGATIVE_INTEGER:
            return "integer";
        case msgpack::type::FLOAT32:
            return "float 32";
        case msgpack::type::FLOAT64:
            return "float 64";
        case msgpack::type::STR:
            return "text";
        case msgpack::type::BIN:
            return "binary data";
        case msgpack::type::ARRAY:
            return "array";
        case msgpack::type::MAP:
            return "map";
        case msgpack::type::EXT:
            return "extension";
    }
    return "unknown value";
}

void throwMismatch(std::string_view expected, const Object& value) {
    throw ReadError("expected " + std::string(expected) + ", found " +
                    std::string(describe(value)));
}

std::string TextCodec::read(const Object& value, const ReadContext&) {
    if (value.type != msgpack::type::STR) throwMismatch("text", value);
    std::string_view text(value.via.str.ptr, value.via.str.size);
    if (!isValidUtf8(text)) throw ReadError("text is not valid UTF-8");
    return std::string(text);
}

bool BooleanCodec::read(const Object& value, const ReadContext&) {
    if (value.type != msgpack::type::BOOLEAN) throwMismatch("boolean", value);
    return value.via.boolean;
}

std::int64_t IntegerCodec::read(const Object& value, const ReadContext& context) {
    constexpr auto kMax = std::uint64_t(std::numeric_limits<std::int64_t>::max());
    switch (value.type) {
        case msgpack::type::POSITIVE_INTEGER:
            if (value.via.u64 > kMax) throw ReadError("integer does not fit 64 signed bits");
            return std::int64_t(value.via.u64);
        case msgpack::type::NEGATIVE_INTEGER:
            return value.via.i64;
        case msgpack::type::FLOAT64:
            if (context.rules == Rules::Json) {
                // Range test in doubles first: a NaN, infinity or huge value
                // never reaches the conversion.
                const double number = value.via.f64;
                if (std::isfinite(number) && number == std::trunc(number) && number >= -0x1p63 &&
                    number < 0x1p63) {
                    return std::int64_t(number);
                }
            }
            [[fallthrough]];
        default:
            throwMismatch("integer", value);
    }
}

double Float64Codec::read(const Object& value, const ReadContext& context) {
    if (value.type == msgpack::type::FLOAT64) return value.via.f64;
    if (context.rules == Rules::Json) {
        if (value.type == msgpack::type::POSITIVE_INTEGER) return double(value.via.u64);
        if (value.type == msgpack::type::NEGATIVE_INTEGER) return double(value.via.i64);
    }
    throwMismatch("float 64", value);
}

std::vector<std::uint8_t> BinaryCodec::read(const Object& value, const ReadContext&) {
    if (value.type != msgpack::type::BIN) throwMismatch("binary data", value);
    const auto* data = reinterpret_cast<const std::uint8_t*>(value.via.bin.ptr);
    return {data, data + value.via.bin.size};
}

}  // namespace zuv::wire
