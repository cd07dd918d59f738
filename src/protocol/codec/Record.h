#pragma once

// Records are plain structs with one field table:
//
//   struct ClipboardPayload {
//       std::string action;
//       std::optional<std::string> content;
//       static constexpr auto wireFields() {
//           return std::tuple{field("action", &ClipboardPayload::action),
//                             field("content", &ClipboardPayload::content)};
//       }
//       bool operator==(const ClipboardPayload&) const = default;
//   };
//
// The table gives the reader and the writer. A std::optional member is an
// optional field (missing key or nil: absent; left out when writing); any
// other member is required. A field whose values read differently names its
// codec: field<FixedInt64Codec>("size", &PickedFileInfo::size).

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "protocol/codec/Codec.h"

namespace zuv::wire {

template <class T>
struct OptionalTraits {
    using Value = T;
    static constexpr bool isOptional = false;
};
template <class T>
struct OptionalTraits<std::optional<T>> {
    using Value = T;
    static constexpr bool isOptional = true;
};

template <class Record, class Member, class ValueCodec>
struct Field {
    std::string_view key;
    Member Record::*member;
};

template <class Record, class Member>
constexpr auto field(std::string_view key, Member Record::*member) {
    return Field<Record, Member, Codec<typename OptionalTraits<Member>::Value>>{key, member};
}

template <class ValueCodec, class Record, class Member>
constexpr auto field(std::string_view key, Member Record::*member) {
    return Field<Record, Member, ValueCodec>{key, member};
}

template <class T>
concept WireRecord = requires { T::wireFields(); };

template <class T>
inline constexpr std::size_t fieldCount = std::tuple_size_v<decltype(T::wireFields())>;

// Key → field position, sorted once per record type for binary search (by
// length first, so most probes settle without comparing bytes).
template <WireRecord T>
class KeyIndex {
public:
    static constexpr std::size_t kNone = SIZE_MAX;

    static std::size_t find(std::string_view key) {
        const auto& sorted = table();
        auto it = std::lower_bound(
            sorted.begin(), sorted.end(), key,
            [](const Entry& e, std::string_view k) { return before(e.key, k); });
        return (it != sorted.end() && !before(key, it->key)) ? it->position : kNone;
    }

private:
    struct Entry {
        std::string_view key;
        std::size_t position;
    };

    // Keys are short: a plain loop beats a call to memcmp.
    static bool before(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return a.size() < b.size();
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) return std::uint8_t(a[i]) < std::uint8_t(b[i]);
        }
        return false;
    }

    static const std::array<Entry, fieldCount<T>>& table() {
        static const auto sorted = [] {
            std::array<Entry, fieldCount<T>> entries{};
            constexpr auto fields = T::wireFields();
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                ((entries[I] = Entry{std::get<I>(fields).key, I}), ...);
            }(std::make_index_sequence<fieldCount<T>>{});
            std::sort(entries.begin(), entries.end(),
                      [](const Entry& a, const Entry& b) { return before(a.key, b.key); });
            return entries;
        }();
        return sorted;
    }
};

namespace detail {

template <class Record, class Member, class ValueCodec>
void readField(const Field<Record, Member, ValueCodec>& f, const Object* value, Record& out,
               const ReadContext& context) {
    try {
        if constexpr (OptionalTraits<Member>::isOptional) {
            if (value == nullptr || isNil(*value)) return;
            out.*f.member = ValueCodec::read(*value, context);
        } else {
            if (value == nullptr) throw ReadError("missing required key");
            out.*f.member = ValueCodec::read(*value, context);
        }
    } catch (ReadError& error) {
        error.prependKey(f.key);
        throw;
    }
}

template <class Record, class Member, class ValueCodec>
bool isPresent(const Field<Record, Member, ValueCodec>& f, const Record& record) {
    if constexpr (OptionalTraits<Member>::isOptional) {
        return (record.*f.member).has_value();
    } else {
        return true;
    }
}

template <class Record, class Member, class ValueCodec>
void writeField(const Field<Record, Member, ValueCodec>& f, const Record& record, WireWriter& out) {
    if constexpr (OptionalTraits<Member>::isOptional) {
        if (!(record.*f.member)) return;
        out.text(f.key);
        ValueCodec::write(out, *(record.*f.member));
    } else {
        out.text(f.key);
        ValueCodec::write(out, record.*f.member);
    }
}

}  // namespace detail

// The fields of a record, in table order; anything but a map reads as a map
// without keys. The first failing field ends the read.
template <WireRecord T>
T readRecord(const Object& value, const ReadContext& context) {
    constexpr auto fields = T::wireFields();
    constexpr std::size_t count = fieldCount<T>;
    std::array<const Object*, count> slots{};
    if (opensMap(value, context)) {
        for (std::uint32_t i = 0; i < value.via.map.size; ++i) {
            const auto& entry = value.via.map.ptr[i];
            if (entry.key.type != msgpack::type::STR) continue;
            const std::size_t position =
                KeyIndex<T>::find({entry.key.via.str.ptr, entry.key.via.str.size});
            if (position != KeyIndex<T>::kNone) slots[position] = &entry.val;  // last one wins
        }
    }
    T out{};
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (detail::readField(std::get<I>(fields), slots[I], out, context), ...);
    }(std::make_index_sequence<count>{});
    return out;
}

template <WireRecord T>
void writeRecord(WireWriter& out, const T& record) {
    constexpr auto fields = T::wireFields();
    std::apply(
        [&](const auto&... f) {
            out.mapHeader((std::size_t(0) + ... + std::size_t(detail::isPresent(f, record))));
            (detail::writeField(f, record, out), ...);
        },
        fields);
}

template <WireRecord T>
struct Codec<T> {
    static T read(const Object& value, const ReadContext& context) {
        return readRecord<T>(value, context);
    }
    static void write(WireWriter& out, const T& record) { writeRecord(out, record); }
};

}  // namespace zuv::wire
