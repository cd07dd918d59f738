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

#include "protocol/codec/ReadError.h"
#include "protocol/codec/Value.h"
#include "protocol/codec/WireWriter.h"

namespace zuv {
class ViewNodeReuse;
}

namespace zuv::wire {

// Readers take the value as a template parameter: the product reads a Value
// straight from the frame bytes; any other source with the same members
// (kind(), formatByte(), u64(), text(), forEachEntry(), ...) reads through
// the same code.

// Frame: the socket's strict rules. Json: the rules of a value that went
// through JSON text on its way (integers serve floating-point fields and a
// whole float serves an integer field, as JSON does not tell them apart).
enum class Rules { Frame, Json };

struct ReadContext {
    Rules rules = Rules::Frame;
    // Set while a frame is read with the nodes of the frame before at hand.
    ViewNodeReuse* nodeReuse = nullptr;
};

// A value of another kind than its field takes, named by its format byte:
// "Invalid format: 202" (a float 32 where a float 64 belongs); for a field
// that takes text, "Invalid format for String length: " and the byte.
[[noreturn]] void throwInvalidFormat(std::uint8_t formatByte);
[[noreturn]] void throwInvalidTextFormat(std::uint8_t formatByte);

template <class V>
bool isNil(const V& value) {
    return value.kind() == Kind::nil;
}
template <class V>
bool isMap(const V& value) {
    return value.kind() == Kind::map;
}

// Whether a list or map field has elements to read. Under the frame rules any
// other value reads as an empty one; JSON text keeps its kinds apart, so there
// it is a type mismatch.
template <class V>
bool opensList(const V& value, const ReadContext& context) {
    const Kind kind = value.kind();
    if (kind == Kind::array) return true;
    if (context.rules == Rules::Json) throwInvalidFormat(value.formatByte());
    return false;
}
template <class V>
bool opensMap(const V& value, const ReadContext& context) {
    const Kind kind = value.kind();
    if (kind == Kind::map) return true;
    if (context.rules == Rules::Json) throwInvalidFormat(value.formatByte());
    return false;
}

// A codec is a type with `template <class V> static T read(const V&, const
// ReadContext&)` and `static void write(WireWriter&, const T&)`. The primary
// template is left undefined: a field type without a codec fails to compile.
template <class T, class = void>
struct Codec;

// A codec that can also fill a freshly constructed value where it stands:
// `template <class V> static void readInto(const V&, T&, const ReadContext&)`.
template <class ValueCodec, class T>
concept ReadsInPlace = requires(const Value& value, T& out, const ReadContext& context) {
    ValueCodec::readInto(value, out, context);
};

// Checks strict UTF-8 (see Utf8.h); out of line so this header stays light.
[[noreturn]] void throwInvalidUtf8();
bool isValidText(std::string_view text);

struct TextCodec {
    template <class V>
    static std::string read(const V& value, const ReadContext&) {
        return std::string(view(value));
    }
    // The text without a copy; it points into the frame body.
    template <class V>
    static std::string_view view(const V& value) {
        const Kind kind = value.kind();
        if (kind != Kind::text) throwInvalidTextFormat(value.formatByte());
        const std::string_view text = value.text();
        if (!isValidText(text)) throwInvalidUtf8();
        return text;
    }
    static void write(WireWriter& out, const std::string& value) { out.text(value); }
};

struct BooleanCodec {
    template <class V>
    static bool read(const V& value, const ReadContext&) {
        const Kind kind = value.kind();
        if (kind != Kind::boolean) throwInvalidFormat(value.formatByte());
        return value.boolean();
    }
    static void write(WireWriter& out, bool value) { out.boolean(value); }
};

// Whether a JSON number that came as a float is a whole number in range, and
// which; a NaN, infinity or huge value never reaches the conversion.
std::optional<std::int64_t> wholeNumber(double number);

struct IntegerCodec {
    template <class V>
    static std::int64_t read(const V& value, const ReadContext& context) {
        constexpr auto kMax = std::uint64_t(INT64_MAX);
        const Kind kind = value.kind();
        if (kind == Kind::positiveInteger && value.u64() <= kMax) return std::int64_t(value.u64());
        if (kind == Kind::negativeInteger) return value.i64();
        if (kind == Kind::float64 && context.rules == Rules::Json) {
            if (const auto whole = wholeNumber(value.f64())) return *whole;
        }
        throwInvalidFormat(value.formatByte());
    }
    static void write(WireWriter& out, std::int64_t value) { out.integer(value); }
};

// File sizes: read like any integer, always written as int 64.
struct FixedInt64Codec {
    template <class V>
    static std::int64_t read(const V& value, const ReadContext& context) {
        return IntegerCodec::read(value, context);
    }
    static void write(WireWriter& out, std::int64_t value) { out.fixedInt64(value); }
};

struct Float64Codec {
    template <class V>
    static double read(const V& value, const ReadContext& context) {
        const Kind kind = value.kind();
        if (kind == Kind::float64) return value.f64();
        if (context.rules == Rules::Json) {
            if (kind == Kind::positiveInteger) return double(value.u64());
            if (kind == Kind::negativeInteger) return double(value.i64());
        }
        throwInvalidFormat(value.formatByte());
    }
    static void write(WireWriter& out, double value) { out.float64(value); }
};

struct BinaryCodec {
    template <class V>
    static std::vector<std::uint8_t> read(const V& value, const ReadContext&) {
        const Kind kind = value.kind();
        if (kind != Kind::binary) throwInvalidFormat(value.formatByte());
        const std::string_view bytes = value.binary();
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        return {data, data + bytes.size()};
    }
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
    template <class V>
    static std::vector<Element> read(const V& value, const ReadContext& context) {
        std::vector<Element> out;
        if (!opensList(value, context)) return out;
        out.reserve(value.size());
        value.forEachElement([&](std::uint32_t i, const V& element) {
            try {
                if constexpr (ReadsInPlace<ElementCodec, Element>) {
                    ElementCodec::readInto(element, out.emplace_back(), context);
                } else {
                    out.push_back(ElementCodec::read(element, context));
                }
            } catch (ReadError& error) {
                error.prependIndex(i);
                throw;
            }
        });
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
    template <class V>
    static std::map<std::string, Mapped> read(const V& value, const ReadContext& context) {
        std::map<std::string, Mapped> out;
        if (!opensMap(value, context)) return out;
        value.forEachEntry([&](const V& key, const V& mapped) {
            const std::string_view name = TextCodec::view(key);
            try {
                out.insert_or_assign(std::string(name), MappedCodec::read(mapped, context));
            } catch (ReadError& error) {
                error.prependKey(name);
                throw;
            }
        });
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
