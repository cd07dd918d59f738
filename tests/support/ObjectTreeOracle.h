#pragma once

// The reference the frame reader is checked against: the body unpacked into
// msgpack-cxx's object tree after the same well-formedness scan, then read by
// the same record readers through an adapter. Reading the bytes where they
// stand must give equal records, or the same error text (bar the format byte
// it names), as reading the tree.

#include <gtest/gtest.h>

#include <concepts>
#include <cstdint>
#include <msgpack.hpp>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "protocol/ViewTreeReading.h"
#include "protocol/codec/FrameScanner.h"
#include "protocol/codec/Wire.h"

namespace zuv::testing {

// One node of msgpack-cxx's object tree, with the members the readers use.
class ObjectValue {
  public:
    ObjectValue() = default;
    explicit ObjectValue(const msgpack::object& object) : object_(&object) {}

    [[nodiscard]] wire::Kind kind() const {
        using msgpack::type::object_type;
        switch (object_->type) {
            case object_type::NIL:
                return wire::Kind::nil;
            case object_type::BOOLEAN:
                return wire::Kind::boolean;
            case object_type::POSITIVE_INTEGER:
                return wire::Kind::positiveInteger;
            case object_type::NEGATIVE_INTEGER:
                return wire::Kind::negativeInteger;
            case object_type::FLOAT32:
                return wire::Kind::float32;
            case object_type::FLOAT64:
                return wire::Kind::float64;
            case object_type::STR:
                return wire::Kind::text;
            case object_type::BIN:
                return wire::Kind::binary;
            case object_type::ARRAY:
                return wire::Kind::array;
            case object_type::MAP:
                return wire::Kind::map;
            case object_type::EXT:
                return wire::Kind::extension;
        }
        return wire::Kind::extension;
    }

    // The tree holds values, not the bytes they came in, so it cannot name a
    // value's format byte; readBothWays compares error texts without it.
    [[nodiscard]] std::uint8_t formatByte() const { return 0; }

    [[nodiscard]] bool boolean() const { return object_->via.boolean; }
    [[nodiscard]] std::uint64_t u64() const { return object_->via.u64; }
    [[nodiscard]] std::int64_t i64() const { return object_->via.i64; }
    [[nodiscard]] double f64() const { return object_->via.f64; }
    [[nodiscard]] std::string_view text() const {
        return {object_->via.str.ptr, object_->via.str.size};
    }
    [[nodiscard]] std::string_view binary() const {
        return {object_->via.bin.ptr, object_->via.bin.size};
    }
    [[nodiscard]] std::uint32_t size() const {
        return kind() == wire::Kind::map ? object_->via.map.size : object_->via.array.size;
    }

    template <class F>
    void forEachElement(F&& f) const {
        for (std::uint32_t i = 0; i < object_->via.array.size; ++i) {
            if (!call(f, i, ObjectValue(object_->via.array.ptr[i]))) return;
        }
    }

    template <class F>
    void forEachEntry(F&& f) const {
        for (std::uint32_t i = 0; i < object_->via.map.size; ++i) {
            const auto& entry = object_->via.map.ptr[i];
            if (!call(f, ObjectValue(entry.key), ObjectValue(entry.val))) return;
        }
    }

  private:
    template <class F, class... A>
    static bool call(F& f, const A&... args) {
        if constexpr (std::is_same_v<std::invoke_result_t<F&, const A&...>, bool>) {
            return f(args...);
        } else {
            f(args...);
            return true;
        }
    }

    const msgpack::object* object_;
};

// A body scanned as a frame is, then unpacked into a tree whose strings point
// into the body.
class ObjectTreeBody {
  public:
    explicit ObjectTreeBody(std::string_view body) {
        const std::size_t size = wire::scanValue(body);
        const msgpack::unpack_limit limits(size, size, size, size, size,
                                           wire::kMaxNestingDepth + 1);
        try {
            handle_ = msgpack::unpack(
                body.data(), size,
                [](msgpack::type::object_type, std::size_t, void*) { return true; }, nullptr,
                limits);
        } catch (const std::exception& error) {
            throw wire::ReadError(std::string("malformed frame: ") + error.what());
        }
    }

    [[nodiscard]] ObjectValue root() const { return ObjectValue(handle_.get()); }

  private:
    msgpack::object_handle handle_;
};

// What one reading gave: a value or the error's text.
template <class T>
struct Reading {
    std::optional<T> value;
    std::optional<wire::ReadError> error;

    [[nodiscard]] std::string errorText() const { return error ? error->what() : ""; }
};

template <class ValueCodec, class Body>
auto readWith(std::string_view bytes, wire::Rules rules) {
    using T = decltype(ValueCodec::read(std::declval<const wire::Value&>(), wire::ReadContext{}));
    Reading<T> reading;
    try {
        const Body body(bytes);
        reading.value.emplace(ValueCodec::read(body.root(), wire::ReadContext{rules}));
    } catch (const wire::ReadError& error) {
        reading.error = error;
    }
    return reading;
}

// Equal values, or where a NaN keeps a value unequal to itself, equal bytes
// written back.
template <class ValueCodec, class T>
bool sameValue(const T& a, const T& b) {
    if constexpr (std::equality_comparable<T>) {
        if (a == b) return true;
    }
    if constexpr (requires(wire::WireWriter & out) { ValueCodec::write(out, a); }) {
        wire::WireWriter left, right;
        ValueCodec::write(left, a);
        ValueCodec::write(right, b);
        return left.take() == right.take();
    } else {
        return false;
    }
}

// An error text with the format byte it names blanked out.
inline std::string withoutFormatByte(const std::string& text) {
    static const std::regex byte("(Invalid format[^:]*: )[0-9]+");
    return std::regex_replace(text, byte, "$1<byte>");
}

// Reads `bytes` through the frame reader and through the object tree, checks
// that both agree, and gives the frame reader's value (or throws its error).
template <class ValueCodec>
auto readBothWays(std::string_view bytes, wire::Rules rules = wire::Rules::Frame) {
    auto direct = readWith<ValueCodec, wire::ScannedBody>(bytes, rules);
    const auto tree = readWith<ValueCodec, ObjectTreeBody>(bytes, rules);
    EXPECT_EQ(withoutFormatByte(direct.errorText()), withoutFormatByte(tree.errorText()))
        << "the frame reader and the object tree disagree";
    if (direct.value && tree.value) {
        EXPECT_TRUE(sameValue<ValueCodec>(*direct.value, *tree.value))
            << "the frame reader and the object tree read different values";
    }
    if (direct.error) throw *direct.error;
    return std::move(*direct.value);
}

}  // namespace zuv::testing
