#include "protocol/types/UtilityTypes.h"

#include <cstdint>
#include <limits>

namespace zuv::view {

std::optional<double> NumericValue::tryRead(const wire::Object& value) {
    switch (value.type) {
        case msgpack::type::FLOAT64:
            return value.via.f64;
        case msgpack::type::POSITIVE_INTEGER:
            // A uint 64 beyond the signed range is no integer of the protocol.
            if (value.via.u64 > std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
                return std::nullopt;
            }
            return double(value.via.u64);
        case msgpack::type::NEGATIVE_INTEGER:
            return double(value.via.i64);
        default:
            return std::nullopt;
    }
}

}  // namespace zuv::view

namespace zuv::wire {

view::NumericValue Codec<view::NumericValue>::read(const Object& value, const ReadContext&) {
    if (const auto number = view::NumericValue::tryRead(value)) return {*number};
    throw ReadError("Expected numeric value");
}

view::GradientStop Codec<view::GradientStop>::read(const Object& value,
                                                   const ReadContext& context) {
    const std::uint32_t count = opensList(value, context) ? value.via.array.size : 0;
    const auto readElement = [&](std::uint32_t index, auto read) {
        try {
            if (index >= count) throw ReadError("Unexpected end of data");
            return read(value.via.array.ptr[index]);
        } catch (ReadError& error) {
            error.prependIndex(index);
            throw;
        }
    };
    view::GradientStop stop;
    stop.position = readElement(0, [&](const Object& position) {
        return Codec<view::NumericValue>::read(position, context).doubleValue;
    });
    stop.color =
        readElement(1, [&](const Object& color) { return TextCodec::read(color, context); });
    return stop;
}

void Codec<view::GradientStop>::write(WireWriter& out, const view::GradientStop& stop) {
    out.arrayHeader(2);
    out.float64(stop.position);
    out.text(stop.color);
}

}  // namespace zuv::wire
