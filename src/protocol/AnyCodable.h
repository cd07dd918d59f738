#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "protocol/codec/Codec.h"

namespace zuv {

struct PlainValue;
using PlainList = std::vector<PlainValue>;
using PlainMap = std::map<std::string, PlainValue>;

// A value whose kind the protocol leaves open: null, integer, 64-bit float,
// boolean, text, list or map. An integer is never a float and never a boolean.
struct PlainValue {
    std::variant<std::nullptr_t, std::int64_t, double, bool, std::string, PlainList, PlainMap> v;

    PlainValue() : v(nullptr) {}
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, PlainValue> &&
             std::is_constructible_v<decltype(v), T&&>) PlainValue(T&& value)
        : v(std::forward<T>(value)) {}  // NOLINT: implicit by design
    PlainValue(const char* text) : v(std::string(text)) {}

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::nullptr_t>(v); }
    // The value when it has kind T, else nullptr: consumers treat another kind as absent.
    template <class T>
    [[nodiscard]] const T* get() const {
        return std::get_if<T>(&v);
    }

    bool operator==(const PlainValue&) const = default;
};

// A dynamic value as read from the wire; `value` holds its plain form.
struct AnyCodable {
    PlainValue value;
};

// Keys kept, each dynamic value replaced by its plain value.
PlainMap unwrap(const std::map<std::string, AnyCodable>& values);

namespace wire {

// Never fails on well-formed bytes: tries integer, float 64, boolean, text,
// list, map in that order, and anything else (nil, float 32, a uint 64 beyond
// the signed range, binary, extensions) is null.
template <>
struct Codec<PlainValue> {
    template <class V>
    static PlainValue read(const V& value, const ReadContext& context) {
        switch (value.kind()) {
            case Kind::positiveInteger:
                if (value.u64() > std::uint64_t(INT64_MAX)) return {};
                return std::int64_t(value.u64());
            case Kind::negativeInteger:
                return value.i64();
            case Kind::float64:
                return value.f64();
            case Kind::boolean:
                return value.boolean();
            case Kind::text: {
                const std::string_view text = value.text();
                if (!isValidText(text)) return {};
                return std::string(text);
            }
            case Kind::array: {
                PlainList list;
                list.reserve(value.size());
                value.forEachElement([&](std::uint32_t, const V& element) {
                    list.push_back(read(element, context));
                });
                return list;
            }
            case Kind::map: {
                PlainMap map;
                value.forEachEntry([&](const V& key, const V& mapped) {
                    if (key.kind() != Kind::text) return;
                    map.insert_or_assign(std::string(key.text()), read(mapped, context));
                });
                return map;
            }
            default:
                return {};
        }
    }
    static void write(WireWriter& out, const PlainValue& value);
};

template <>
struct Codec<AnyCodable> {
    template <class V>
    static AnyCodable read(const V& value, const ReadContext& context) {
        return {Codec<PlainValue>::read(value, context)};
    }
    static void write(WireWriter& out, const AnyCodable& value) {
        Codec<PlainValue>::write(out, value.value);
    }
};

}  // namespace wire
}  // namespace zuv
