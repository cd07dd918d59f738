#pragma once

// Table-driven checks for plain records: sample values for every field, and
// for each field kind a value the frame rules refuse.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "protocol/codec/Record.h"
#include "support/MsgpackBuilder.h"

namespace zuv::testing {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <wire::WireRecord T>
std::vector<std::string> keysOf() {
    return std::apply(
        [](const auto&... f) { return std::vector<std::string>{std::string(f.key)...}; },
        T::wireFields());
}

template <class Value>
Value sampleValue(int seed);

// Every field set, each to a value that differs by its position.
template <wire::WireRecord T>
T sampleRecord() {
    T record{};
    int seed = 0;
    std::apply(
        [&](const auto&... f) {
            const auto fill = [&](auto& member) {
                using Value =
                    typename wire::OptionalTraits<std::remove_cvref_t<decltype(member)>>::Value;
                member = sampleValue<Value>(++seed);
            };
            (fill(record.*f.member), ...);
        },
        T::wireFields());
    return record;
}

template <class Value>
Value sampleValue(int seed) {
    if constexpr (std::is_same_v<Value, std::string>) {
        return "text" + std::to_string(seed);
    } else if constexpr (std::is_same_v<Value, bool>) {
        return seed % 2 == 0;
    } else if constexpr (std::is_same_v<Value, double>) {
        return seed + 0.5;
    } else if constexpr (std::is_same_v<Value, std::int64_t>) {
        return seed;
    } else if constexpr (IsVector<Value>::value) {
        using Element = typename Value::value_type;
        return Value{sampleValue<Element>(seed), sampleValue<Element>(seed + 100)};
    } else {
        return sampleRecord<Value>();
    }
}

// A value of the wrong kind for a field of type `Value` under the frame rules;
// nothing for nested records, which read any value.
template <class Value>
std::optional<Mp> wrongKindFor() {
    if constexpr (std::is_same_v<Value, std::string> || std::is_same_v<Value, bool> ||
                  std::is_same_v<Value, double>) {
        return Mp(1);  // an integer: no text, no boolean, no float 64
    } else if constexpr (std::is_same_v<Value, std::int64_t>) {
        return Mp(2.5);
    } else if constexpr (IsVector<Value>::value) {
        if (const auto element = wrongKindFor<typename Value::value_type>()) {
            return Mp::list({*element});
        }
        return std::nullopt;
    } else {
        return std::nullopt;
    }
}

// A map holding only the record's required fields, as samples.
template <wire::WireRecord T>
std::vector<std::pair<std::string, std::string>> requiredEntries() {
    std::vector<std::pair<std::string, std::string>> entries;
    const T sample = sampleRecord<T>();
    std::apply(
        [&](const auto&... f) {
            const auto add = [&](const auto& field) {
                using Member = std::remove_cvref_t<decltype(sample.*field.member)>;
                if constexpr (!wire::OptionalTraits<Member>::isOptional) {
                    entries.emplace_back(std::string(field.key),
                                         writeAs<Member>(sample.*field.member));
                }
            };
            (add(f), ...);
        },
        T::wireFields());
    return entries;
}

// The required fields plus one more entry, as map bytes.
template <wire::WireRecord T>
Mp requiredPlus(std::string_view key, const Mp& value) {
    auto entries = requiredEntries<T>();
    std::string bytes;
    std::size_t count = 0;
    for (const auto& [k, v] : entries) {
        if (k == key) continue;
        bytes += Mp(k).bytes() + v;
        ++count;
    }
    bytes += Mp(std::string(key)).bytes() + value.bytes();
    wire::WireWriter header;
    header.mapHeader(count + 1);
    return Mp::raw(header.take() + bytes);
}

// Runs `check(field)` for every field of the table.
template <wire::WireRecord T, class Check>
void forEachField(Check check) {
    std::apply([&](const auto&... f) { (check(f), ...); }, T::wireFields());
}

}  // namespace zuv::testing
