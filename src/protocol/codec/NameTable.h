#pragma once

// Closed enumerations sent by name: one table of names indexed by the
// enumerator's value, matched exactly (case-sensitive, nothing trimmed).
//
//   enum class Shape { circle, square };
//   inline constexpr NameTable<Shape, 2> kShapeNames{"shape", {"circle", "square"}};
//   template <> struct Codec<Shape> : NameCodec<kShapeNames> {};

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/codec/Codec.h"

namespace zuv::wire {

template <class Enum, std::size_t N>
struct NameTable {
    using Value = Enum;

    std::string_view what;  // for error texts: "modifier type"
    std::array<std::string_view, N> names;

    [[nodiscard]] constexpr std::string_view name(Enum value) const {
        return names[std::size_t(value)];
    }

    [[nodiscard]] constexpr std::optional<Enum> find(std::string_view name) const {
        for (std::size_t i = 0; i < N; ++i) {
            if (names[i] == name) return Enum(i);
        }
        return std::nullopt;
    }
};

// A text outside the table is a read error.
template <const auto& table>
struct NameCodec {
    using Enum = typename std::remove_cvref_t<decltype(table)>::Value;

    template <class V>
    static Enum read(const V& value, const ReadContext&) {
        // A text that matches a name is valid UTF-8, as every name is.
        if (value.kind() == Kind::text) {
            if (const auto found = table.find(value.text())) return *found;
        }
        const std::string_view text = TextCodec::view(value);  // throws on a non-text
        // Built step by step: g++ 12 misreads a chain of + here (-Wrestrict).
        std::string reason = "\"";
        reason += text;
        reason += "\" is not a ";
        reason += table.what;
        throw ReadError(std::move(reason));
    }

    static void write(WireWriter& out, Enum value) { out.text(table.name(value)); }
};

}  // namespace zuv::wire
