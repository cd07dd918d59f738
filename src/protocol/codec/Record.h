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
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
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
    static constexpr bool kRequired = !OptionalTraits<Member>::isOptional;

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

// The fields of a record `Base` as fields of `Derived`, which inherits its
// members: records that carry the same set of fields list them once, in the
// base, and join its table to their own:
//
//   return std::tuple_cat(std::tuple{field("action", &R::action)},
//                         inheritedFields<R, FileDialogOptions>());
template <class Derived, class Base, class Member, class ValueCodec>
constexpr Field<Derived, Member, ValueCodec> inheritedField(
    const Field<Base, Member, ValueCodec>& f) {
    return {f.key, f.member};
}

template <class Derived, class Base>
requires std::is_base_of_v<Base, Derived>
constexpr auto inheritedFields() {
    return std::apply([](const auto&... f) { return std::tuple{inheritedField<Derived>(f)...}; },
                      Base::wireFields());
}

// A field of a keyed record (see KeyedRecord.h), addressed by its key
// enumerator instead of a member; always optional.
template <class Record, auto K, class ValueCodec>
struct KeyedField {
    static constexpr bool kRequired = false;
    static constexpr auto kKey = K;

    std::string_view key;
};

template <class Record, auto K>
constexpr auto keyedField(std::string_view key) {
    return KeyedField<Record, K, Codec<typename Record::template ValueOf<K>>>{key};
}

template <class T>
concept WireRecord = requires {
    T::wireFields();
};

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
        auto it =
            std::lower_bound(sorted.begin(), sorted.end(), key,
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
            }
            (std::make_index_sequence<fieldCount<T>>{});
            std::sort(entries.begin(), entries.end(),
                      [](const Entry& a, const Entry& b) { return before(a.key, b.key); });
            return entries;
        }();
        return sorted;
    }
};

namespace detail {

// Puts one value into its member: in place when the codec reads that way (a
// nested record is then never built aside and moved in).
template <class ValueCodec, class V, class Member>
void readValue(const V& value, Member& target, const ReadContext& context) {
    using Value = typename OptionalTraits<Member>::Value;
    if constexpr (ReadsInPlace<ValueCodec, Member>) {
        ValueCodec::readInto(value, target, context);
    } else if constexpr (std::is_same_v<Member, std::optional<Value>> &&
                         ReadsInPlace<ValueCodec, Value>) {
        ValueCodec::readInto(value, target.emplace(), context);
    } else {
        target = ValueCodec::read(value, context);
    }
}

// False when the field stays absent (an optional field missing or nil).
template <class Record, class Member, class ValueCodec, class V>
bool readField(const Field<Record, Member, ValueCodec>& f, const V* value, Record& out,
               const ReadContext& context) {
    try {
        if constexpr (OptionalTraits<Member>::isOptional) {
            if (value == nullptr || isNil(*value)) return false;
        } else {
            if (value == nullptr) throw ReadError("missing required key");
        }
        readValue<ValueCodec>(*value, out.*f.member, context);
        return true;
    } catch (ReadError& error) {
        error.prependKey(f.key);
        throw;
    }
}

template <class Record, auto K, class ValueCodec, class V>
bool readField(const KeyedField<Record, K, ValueCodec>& f, const V* value, Record& out,
               const ReadContext& context) {
    using Value = typename Record::template ValueOf<K>;
    using Stored = typename Record::template StoredOf<K>;
    try {
        if (value == nullptr || isNil(*value)) return false;
        if constexpr (std::is_same_v<Stored, Value> && ReadsInPlace<ValueCodec, Value>) {
            ValueCodec::readInto(*value, out.template emplaceDefault<K>(), context);
        } else if constexpr (std::is_same_v<Stored, Value>) {
            out.template set<K>(ValueCodec::read(*value, context));
        } else if constexpr (ReadsInPlace<ValueCodec, Value>) {
            // A shared nested record, read straight into its allocation.
            auto held = std::make_shared<Value>();
            ValueCodec::readInto(*value, *held, context);
            out.template set<K>(Stored(std::move(held)));
        } else {
            out.template set<K>(Stored(ValueCodec::read(*value, context)));
        }
        return true;
    } catch (ReadError& error) {
        error.prependKey(f.key);
        throw;
    }
}

// One reader per field position, and which positions are required, so a read
// visits only the keys a map holds (plus the required ones it lacks).
template <WireRecord T, class V>
struct FieldReaders {
    static constexpr std::size_t kCount = fieldCount<T>;
    static constexpr std::size_t kWords = (kCount + 63) / 64;
    static constexpr auto kFields = T::wireFields();

    using Reader = bool (*)(const V*, T&, const ReadContext&);
    using Mask = std::array<std::uint64_t, kWords>;

    template <std::size_t I>
    static bool readAt(const V* value, T& out, const ReadContext& context) {
        return readField(std::get<I>(kFields), value, out, context);
    }

    static constexpr std::array<Reader, kCount> kReaders =
        []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Reader, kCount>{&readAt<I>...};
    }
    (std::make_index_sequence<kCount>{});

    static constexpr Mask kRequired = []<std::size_t... I>(std::index_sequence<I...>) {
        Mask mask{};
        ((mask[I / 64] |=
          std::uint64_t(std::remove_cvref_t<decltype(std::get<I>(kFields))>::kRequired)
          << (I % 64)),
         ...);
        return mask;
    }
    (std::make_index_sequence<kCount>{});
};

template <class Record, class Member, class ValueCodec>
bool isPresent(const Field<Record, Member, ValueCodec>& f, const Record& record) {
    if constexpr (OptionalTraits<Member>::isOptional) {
        return (record.*f.member).has_value();
    } else {
        return true;
    }
}

template <class Record, auto K, class ValueCodec>
bool isPresent(const KeyedField<Record, K, ValueCodec>&, const Record& record) {
    return record.template get<K>() != nullptr;
}

template <class Record, auto K, class ValueCodec>
void writeField(const KeyedField<Record, K, ValueCodec>& f, const Record& record, WireWriter& out) {
    if (const auto* value = record.template get<K>()) {
        out.text(f.key);
        ValueCodec::write(out, *value);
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

// Reads the fields of a record into `out`, freshly constructed, in table
// order; anything but a map reads as a map without keys, and of duplicate
// keys the last one wins. The first failing field ends the read. Returns how
// many fields it set.
template <WireRecord T, class V>
std::size_t readFields(const V& value, T& out, const ReadContext& context) {
    using Readers = detail::FieldReaders<T, V>;
    typename Readers::Mask present{};
    std::array<V, Readers::kCount> valueAt;  // set where `present` says so
    if (opensMap(value, context)) {
        value.forEachEntry([&](const V& key, const V& entry) {
            if (key.kind() != Kind::text) return;
            const std::size_t position = KeyIndex<T>::find(key.text());
            if (position == KeyIndex<T>::kNone) return;
            valueAt[position] = entry;  // last one wins
            present[position / 64] |= std::uint64_t(1) << (position % 64);
        });
    }
    if constexpr (requires { out.reserveFields(std::size_t(0)); }) {
        std::size_t count = 0;
        for (const std::uint64_t word : present) count += std::size_t(std::popcount(word));
        out.reserveFields(count);
    }
    std::size_t set = 0;
    for (std::size_t word = 0; word < Readers::kWords; ++word) {
        for (std::uint64_t pending = present[word] | Readers::kRequired[word]; pending != 0;
             pending &= pending - 1) {
            const auto bit = std::size_t(std::countr_zero(pending));
            const std::size_t position = word * 64 + bit;
            const bool found = (present[word] >> bit) & 1;
            set += std::size_t(
                Readers::kReaders[position](found ? &valueAt[position] : nullptr, out, context));
        }
    }
    return set;
}

// The same into a new record.
template <WireRecord T, class V>
T readRecord(const V& value, const ReadContext& context) {
    T out{};
    readFields(value, out, context);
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
    template <class V>
    static T read(const V& value, const ReadContext& context) {
        return readRecord<T>(value, context);
    }
    template <class V>
    static void readInto(const V& value, T& out, const ReadContext& context) {
        readFields(value, out, context);
    }
    static void write(WireWriter& out, const T& record) { writeRecord(out, record); }
};

}  // namespace zuv::wire
