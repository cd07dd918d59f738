#pragma once

// How each kind of field is read from and written to MessagePack. A record
// field's reader and writer are chosen by its C++ type (see Record.h); fields
// that read differently name their own codec in the record's field table.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <msgpack.hpp>

#include "protocol/codec/ReadError.h"
#include "protocol/codec/WireWriter.h"

namespace zuv::wire {

using Object = msgpack::object;

// Frame: the socket's strict rules. Json: the rules of a value that went
// through JSON text on its way (integers serve floating-point fields and a
// whole float serves an integer field, as JSON does not tell them apart).
enum class Rules { Frame, Json };

struct ReadContext {
    Rules rules = Rules::Frame;
};

// "float 32", "array", ... for error texts.
std::string_view describe(const Object& value);

[[noreturn]] void throwMismatch(std::string_view expected, const Object& value);

inline bool isNil(const Object& value) {
    return value.type == msgpack::type::NIL;
}
inline bool isMap(const Object& value) {
    return value.type == msgpack::type::MAP;
}
inline bool isArray(const Object& value) {
    return value.type == msgpack::type::ARRAY;
}

// Whether a list or map field has elements to read. Under the frame rules any
// other value reads as an empty one; JSON text keeps its kinds apart, so there
// it is a type mismatch.
inline bool opensList(const Object& value, const ReadContext& context) {
    if (isArray(value)) return true;
    if (context.rules == Rules::Json) throwMismatch("array", value);
    return false;
}
inline bool opensMap(const Object& value, const ReadContext& context) {
    if (isMap(value)) return true;
    if (context.rules == Rules::Json) throwMismatch("map", value);
    return false;
}

// A codec is a type with `static T read(const Object&, const ReadContext&)` and
// `static void write(WireWriter&, const T&)`. The primary template is left
// undefined: a field type without a codec fails to compile.
template <class T, class = void>
struct Codec;

// A codec that can also fill a freshly constructed value where it stands:
// `static void readInto(const Object&, T&, const ReadContext&)`.
template <class ValueCodec, class T>
concept ReadsInPlace = requires(const Object& value, T& out, const ReadContext& context) {
    ValueCodec::readInto(value, out, context);
};

struct TextCodec {
    static std::string read(const Object& value, const ReadContext& context);
    static void write(WireWriter& out, const std::string& value) { out.text(value); }
};

struct BooleanCodec {
    static bool read(const Object& value, const ReadContext& context);
    static void write(WireWriter& out, bool value) { out.boolean(value); }
};

struct IntegerCodec {
    static std::int64_t read(const Object& value, const ReadContext& context);
    static void write(WireWriter& out, std::int64_t value) { out.integer(value); }
};

// File sizes: read like any integer, always written as int 64.
struct FixedInt64Codec {
    static std::int64_t read(const Object& value, const ReadContext& context) {
        return IntegerCodec::read(value, context);
    }
    static void write(WireWriter& out, std::int64_t value) { out.fixedInt64(value); }
};

struct Float64Codec {
    static double read(const Object& value, const ReadContext& context);
    static void write(WireWriter& out, double value) { out.float64(value); }
};

struct BinaryCodec {
    static std::vector<std::uint8_t> read(const Object& value, const ReadContext& context);
    static void write(WireWriter& out, const std::vector<std::uint8_t>& value) {
        out.binary(value);
    }
};

template <>
struct Codec<std::string> : TextCodec {};
template <>
struct Codec<bool> : BooleanCodec {};
template <>
struct Codec<std::int64_t> : IntegerCodec {};
template <>
struct Codec<double> : Float64Codec {};
template <>
struct Codec<std::vector<std::uint8_t>> : BinaryCodec {};

// A list: anything but an array reads as empty; an element error is the list's.
template <class Element, class ElementCodec = Codec<Element>>
struct ListCodec {
    static std::vector<Element> read(const Object& value, const ReadContext& context) {
        std::vector<Element> out;
        if (!opensList(value, context)) return out;
        out.reserve(value.via.array.size);
        for (std::uint32_t i = 0; i < value.via.array.size; ++i) {
            try {
                if constexpr (ReadsInPlace<ElementCodec, Element>) {
                    ElementCodec::readInto(value.via.array.ptr[i], out.emplace_back(), context);
                } else {
                    out.push_back(ElementCodec::read(value.via.array.ptr[i], context));
                }
            } catch (ReadError& error) {
                error.prependIndex(i);
                throw;
            }
        }
        return out;
    }
    static void write(WireWriter& out, const std::vector<Element>& value) {
        out.arrayHeader(value.size());
        for (const auto& element : value) ElementCodec::write(out, element);
    }
};

// A map from text: anything but a map reads as empty; the last duplicate key wins.
template <class Mapped, class MappedCodec = Codec<Mapped>>
struct TextMapCodec {
    static std::map<std::string, Mapped> read(const Object& value, const ReadContext& context) {
        std::map<std::string, Mapped> out;
        if (!opensMap(value, context)) return out;
        for (std::uint32_t i = 0; i < value.via.map.size; ++i) {
            const auto& entry = value.via.map.ptr[i];
            std::string key = TextCodec::read(entry.key, context);
            try {
                Mapped mapped = MappedCodec::read(entry.val, context);
                out.insert_or_assign(std::move(key), std::move(mapped));
            } catch (ReadError& error) {
                error.prependKey(key);
                throw;
            }
        }
        return out;
    }
    static void write(WireWriter& out, const std::map<std::string, Mapped>& value) {
        out.mapHeader(value.size());
        for (const auto& [key, mapped] : value) {
            out.text(key);
            MappedCodec::write(out, mapped);
        }
    }
};

template <class Element>
struct Codec<std::vector<Element>> : ListCodec<Element> {};
template <class Mapped>
struct Codec<std::map<std::string, Mapped>> : TextMapCodec<Mapped> {};

// Runs `tryRead` as one try of several on the same value: a failed try
// consumes nothing and leaves the value for the next one.
template <class Function>
auto attempt(Function&& tryRead) -> std::optional<decltype(tryRead())> {
    try {
        return tryRead();
    } catch (const ReadError&) {
        return std::nullopt;
    }
}

}  // namespace zuv::wire
