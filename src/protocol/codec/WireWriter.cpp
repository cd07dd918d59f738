#include "protocol/codec/WireWriter.h"

#include <bit>
#include <cstring>

namespace zuv::wire {

void WireWriter::head(std::uint8_t format, std::uint64_t value, int width) {
    char buffer[9];
    buffer[0] = char(format);
    for (int i = 0; i < width; ++i) buffer[1 + i] = char(value >> (8 * (width - 1 - i)));
    out_.append(buffer, std::size_t(1 + width));
}

void WireWriter::integer(std::int64_t value) {
    if (value >= 0) {
        const auto v = std::uint64_t(value);
        if (v <= 0x7f) return out_.push_back(char(v));
        if (v <= 0xff) return head(0xcc, v, 1);
        if (v <= 0xffff) return head(0xcd, v, 2);
        if (v <= 0xffffffff) return head(0xce, v, 4);
        return head(0xcf, v, 8);
    }
    if (value >= -31) return out_.push_back(char(value));
    if (value >= -128) return head(0xd0, std::uint64_t(value), 1);
    if (value >= -32768) return head(0xd1, std::uint64_t(value), 2);
    if (value >= -2147483648LL) return head(0xd2, std::uint64_t(value), 4);
    head(0xd3, std::uint64_t(value), 8);
}

void WireWriter::fixedInt64(std::int64_t value) {
    head(0xd3, std::uint64_t(value), 8);
}

void WireWriter::float64(double value) {
    head(0xcb, std::bit_cast<std::uint64_t>(value), 8);
}

void WireWriter::sizedHeader(std::size_t count, std::uint8_t fix, std::uint8_t fixLimit,
                             std::uint8_t first, bool hasWidth8) {
    if (count < fixLimit) return out_.push_back(char(fix | count));
    if (hasWidth8 && count <= 0xff) return head(first, count, 1);
    const std::uint8_t wide = hasWidth8 ? first + 1 : first;
    if (count <= 0xffff) return head(wide, count, 2);
    head(wide + 1, count, 4);
}

void WireWriter::text(std::string_view value) {
    sizedHeader(value.size(), 0xa0, 32, 0xd9, true);
    out_.append(value);
}

void WireWriter::binary(std::span<const std::uint8_t> value) {
    if (value.size() <= 0xff) {
        head(0xc4, value.size(), 1);
    } else if (value.size() <= 0xffff) {
        head(0xc5, value.size(), 2);
    } else {
        head(0xc6, value.size(), 4);
    }
    out_.append(reinterpret_cast<const char*>(value.data()), value.size());
}

void WireWriter::arrayHeader(std::size_t count) {
    sizedHeader(count, 0x90, 16, 0xdc, false);
}

void WireWriter::mapHeader(std::size_t count) {
    sizedHeader(count, 0x80, 16, 0xde, false);
}

}  // namespace zuv::wire
