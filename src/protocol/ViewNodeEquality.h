#pragma once

// Equality of the view tree's records: the fields are compared in table
// order and the first difference decides. Texts are equal when they are
// canonically equivalent Unicode (a composed and a decomposed accent match),
// numbers compare numerically (a NaN equals nothing, itself included), an
// absent value equals only an absent one, and lists compare element by
// element. Nested records bring their own equality.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "protocol/codec/Record.h"

namespace zuv::view {

bool canonicallyEquivalent(std::string_view a, std::string_view b);

// Agrees with canonicallyEquivalent: equivalent texts hash alike.
std::size_t canonicalHash(std::string_view text);

namespace equality {

inline bool same(const std::string& a, const std::string& b) {
    return canonicallyEquivalent(a, b);
}
template <class T>
bool same(const T& a, const T& b);
template <class O>
requires wire::OptionalTraits<O>::isOptional bool same(const O& a, const O& b);
template <class T>
bool same(const std::vector<T>& a, const std::vector<T>& b);

// Numbers, flags, enumerations and records: their own ==.
template <class T>
bool same(const T& a, const T& b) {
    return a == b;
}

// Every kind of optional field: absent equals only absent.
template <class O>
requires wire::OptionalTraits<O>::isOptional bool same(const O& a, const O& b) {
    if (!a || !b) return !a && !b;
    return same(*a, *b);
}

template <class T>
bool same(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!same(a[i], b[i])) return false;
    }
    return true;
}

}  // namespace equality

// Every field of the record's table, in order.
template <wire::WireRecord T>
bool sameFields(const T& a, const T& b) {
    return std::apply(
        [&](const auto&... f) { return (equality::same(a.*f.member, b.*f.member) && ...); },
        T::wireFields());
}

}  // namespace zuv::view
