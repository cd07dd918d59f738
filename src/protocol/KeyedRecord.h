#pragma once

// A record of optional fields named by a key enumeration and stored sparse:
// only the fields present take room. Callers read a field through
// get<Key>() (nullptr when absent) or the record's named accessors, and
// write it through set<Key>(value) / reset<Key>(), so the storage can change
// without touching them.
//
// Each field has a kind: Plain<V> stores V; Boxed<T> holds a nested record T
// shared (copies of the record share it) and reads back as a T.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "protocol/Shared.h"
#include "protocol/SparseFields.h"

namespace zuv::keyed {

template <class V>
struct Plain {
    using Value = V;
    using Stored = V;
    static const Value* view(const Stored& stored) { return &stored; }
};

template <class T>
struct Boxed {
    using Value = T;
    using Stored = Shared<T>;
    static const Value* view(const Stored& stored) { return &*stored; }
};

// Values compared with their own ==.
struct ExactSame {
    template <class T>
    static bool same(const T& a, const T& b) {
        return a == b;
    }
};

template <class Key, class... Kinds>
class KeyedRecord {
  public:
    using Fields = SparseFields<typename Kinds::Stored...>;
    static constexpr std::size_t kFieldCount = sizeof...(Kinds);

    template <Key K>
    using KindOf = std::tuple_element_t<std::size_t(K), std::tuple<Kinds...>>;
    template <Key K>
    using ValueOf = typename KindOf<K>::Value;
    template <Key K>
    using StoredOf = typename KindOf<K>::Stored;

    template <Key K>
    [[nodiscard]] const ValueOf<K>* get() const {
        const auto* stored = fields_.template find<std::size_t(K)>();
        return stored ? KindOf<K>::view(*stored) : nullptr;
    }

    [[nodiscard]] bool has(Key key) const { return fields_.has(std::size_t(key)); }

    // An empty shared holder leaves the field absent.
    template <Key K>
    void set(StoredOf<K> value) {
        if constexpr (!std::is_same_v<StoredOf<K>, ValueOf<K>>) {
            if (!value) return reset<K>();
        }
        fields_.template emplace<std::size_t(K)>(std::move(value));
    }

    template <Key K>
    void reset() {
        fields_.template erase<std::size_t(K)>();
    }

    // A default value set in place, for readers that fill a value where it
    // stands. Plain fields only.
    template <Key K>
    ValueOf<K>& emplaceDefault() requires std::is_same_v<StoredOf<K>, ValueOf<K>> {
        return fields_.template emplace<std::size_t(K)>();
    }

    void reserveFields(std::size_t count) { fields_.reserve(count); }

    [[nodiscard]] bool empty() const { return fields_.empty(); }
    [[nodiscard]] std::size_t presentCount() const { return fields_.size(); }
    [[nodiscard]] const Fields& fields() const { return fields_; }

  private:
    Fields fields_;
};

}  // namespace zuv::keyed

// The read accessor of one field in a record's field list:
// `const ValueOf<Key::name>* name() const`, nullptr when absent.
#define ZUV_KEYED_RECORD_ACCESSOR(Kind, name)              \
    [[nodiscard]] const ValueOf<Key::name>* name() const { \
        return get<Key::name>();                           \
    }
