#pragma once

// Builds MessagePack test bytes from nested values:
//
//   const Mp frame = Mp::map({{"type", "rect"}, {"x", 10}, {"points", Mp::list({1, 2.5})}});
//   frame.bytes();
//
// Scalars take the writer's shortest forms; the static helpers give the
// encodings a test wants by name (float 32, uint 64, raw bytes).

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/codec/Record.h"
#include "protocol/codec/Wire.h"
#include "protocol/codec/WireWriter.h"
#ifdef ZUV_OBJECT_TREE_ORACLE
#include "ObjectTreeOracle.h"
#endif

namespace zuv::testing {

class Mp {
  public:
    // Implicit by design: nested initializer lists read like the data.
    Mp(std::nullptr_t) : bytes_(encode([](auto& w) { w.nil(); })) {}
    Mp(bool value) : bytes_(encode([&](auto& w) { w.boolean(value); })) {}
    Mp(int value) : bytes_(encode([&](auto& w) { w.integer(value); })) {}
    Mp(std::int64_t value) : bytes_(encode([&](auto& w) { w.integer(value); })) {}
    Mp(double value) : bytes_(encode([&](auto& w) { w.float64(value); })) {}
    Mp(const char* text) : bytes_(encode([&](auto& w) { w.text(text); })) {}
    Mp(const std::string& text) : bytes_(encode([&](auto& w) { w.text(text); })) {}

    static Mp list(std::initializer_list<Mp> elements) {
        std::string bytes = encode([&](auto& w) { w.arrayHeader(elements.size()); });
        for (const Mp& element : elements) bytes += element.bytes_;
        return raw(std::move(bytes));
    }

    static Mp map(std::initializer_list<std::pair<std::string_view, Mp>> entries) {
        std::string bytes = encode([&](auto& w) { w.mapHeader(entries.size()); });
        for (const auto& [key, value] : entries) {
            bytes += encode([&](auto& w) { w.text(key); });
            bytes += value.bytes_;
        }
        return raw(std::move(bytes));
    }

    static Mp float32(float value) {
        return bigEndian(0xca, std::bit_cast<std::uint32_t>(value), 4);
    }

    static Mp uint64(std::uint64_t value) { return bigEndian(0xcf, value, 8); }

    static Mp binary(const std::vector<std::uint8_t>& data) {
        return raw(encode([&](auto& w) { w.binary(data); }));
    }

    // Bytes taken as they are, for encodings the helpers above do not make.
    static Mp raw(std::string bytes) {
        Mp out(nullptr);
        out.bytes_ = std::move(bytes);
        return out;
    }

    [[nodiscard]] const std::string& bytes() const { return bytes_; }

  private:
    template <class Write>
    static std::string encode(Write write) {
        wire::WireWriter out;
        write(out);
        return out.take();
    }

    static Mp bigEndian(std::uint8_t format, std::uint64_t value, int width) {
        std::string bytes(1, char(format));
        for (int i = width - 1; i >= 0; --i) bytes.push_back(char(value >> (8 * i)));
        return raw(std::move(bytes));
    }

    std::string bytes_;
};

// Reads one value of `T` through `ValueCodec` under the given rules, after the
// same well-formedness scan as a frame body. Throws wire::ReadError.
// Test programs built with ZUV_OBJECT_TREE_ORACLE also read it through the
// object tree and check that both readings agree.
template <class T, class ValueCodec = wire::Codec<T>>
auto readAs(const Mp& value, wire::Rules rules = wire::Rules::Frame) {
#ifdef ZUV_OBJECT_TREE_ORACLE
    return readBothWays<ValueCodec>(value.bytes(), rules);
#else
    const wire::ScannedBody scanned(value.bytes());
    return ValueCodec::read(scanned.root(), wire::ReadContext{rules});
#endif
}

// The bytes one value of `T` writes through `ValueCodec`.
template <class T, class ValueCodec = wire::Codec<T>>
std::string writeAs(const T& value) {
    wire::WireWriter out;
    ValueCodec::write(out, value);
    return out.take();
}

}  // namespace zuv::testing
