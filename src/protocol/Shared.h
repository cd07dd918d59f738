#pragma once

// An immutable value held through a shared pointer. Copies share the value,
// equality compares values, and an empty holder is an absent value. View
// trees hold their nodes and nested records this way: copying a tree, or
// naming one subtree from many places, costs a pointer instead of a deep copy.

#include <memory>
#include <utility>

#include "protocol/codec/Record.h"

namespace zuv {

template <class T>
class Shared {
  public:
    Shared() = default;
    Shared(T&& value) : value_(std::make_shared<const T>(std::move(value))) {}  // NOLINT: implicit
    Shared(const T& value) : value_(std::make_shared<const T>(value)) {}        // NOLINT: implicit
    explicit Shared(std::shared_ptr<const T> value) : value_(std::move(value)) {}

    [[nodiscard]] bool has_value() const { return value_ != nullptr; }
    explicit operator bool() const { return has_value(); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return value_.get(); }

    // Whether both hold the very same value (or both none).
    [[nodiscard]] bool sameAs(const Shared& other) const { return value_ == other.value_; }

    // Compares the values even when both sides share one: a NaN inside still
    // makes a record unequal to itself.
    friend bool operator==(const Shared& a, const Shared& b) {
        if (!a.value_ || !b.value_) return !a.value_ && !b.value_;
        return *a.value_ == *b.value_;
    }

  private:
    std::shared_ptr<const T> value_;
};

// The same holder for a record field that the wire requires (a Shared<T>
// field is optional).
template <class T>
class SharedRequired : public Shared<T> {
  public:
    using Shared<T>::Shared;
    SharedRequired(Shared<T> value) : Shared<T>(std::move(value)) {}  // NOLINT: implicit
};

namespace wire {

// As a record field, an empty holder is an absent value.
template <class T>
struct OptionalTraits<Shared<T>> {
    using Value = T;
    static constexpr bool isOptional = true;
};

template <class T>
struct Codec<Shared<T>> {
    // Read straight into the shared allocation where the value's codec can.
    template <class V>
    static Shared<T> read(const V& value, const ReadContext& context) {
        if constexpr (ReadsInPlace<Codec<T>, T>) {
            auto held = std::make_shared<T>();
            Codec<T>::readInto(value, *held, context);
            return Shared<T>(std::move(held));
        } else {
            return Codec<T>::read(value, context);
        }
    }
    static void write(WireWriter& out, const Shared<T>& value) { Codec<T>::write(out, *value); }
};

}  // namespace wire
}  // namespace zuv
