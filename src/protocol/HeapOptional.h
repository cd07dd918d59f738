#pragma once

// An optional value kept on the heap: one pointer wide however large the
// value. Records with many mostly-absent texts and lists (a view's property
// record has 132 fields) hold them this way, so a node costs what it carries
// instead of the size of every field it could carry. Copies are deep; the
// interface is std::optional's.

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "protocol/codec/Record.h"

namespace zuv {

template <class T>
class HeapOptional {
  public:
    using value_type = T;

    HeapOptional() = default;
    HeapOptional(std::nullopt_t) {}                                           // NOLINT: implicit
    HeapOptional(T value) : value_(std::make_unique<T>(std::move(value))) {}  // NOLINT: implicit
    HeapOptional(const std::optional<T>& value) {                             // NOLINT: implicit
        if (value) value_ = std::make_unique<T>(*value);
    }
    template <class U>
    requires std::is_constructible_v<T, U&&> &&
        (!std::is_same_v<std::decay_t<U>, T>)&&(!std::is_same_v<std::decay_t<U>, HeapOptional>)&&(
            !std::is_same_v<std::decay_t<U>, std::nullopt_t>)HeapOptional(U&& value)
        : value_(std::make_unique<T>(std::forward<U>(value))) {}  // NOLINT: implicit

    HeapOptional(const HeapOptional& other)
        : value_(other ? std::make_unique<T>(*other) : nullptr) {}
    HeapOptional(HeapOptional&&) noexcept = default;
    HeapOptional& operator=(const HeapOptional& other) {
        if (this != &other) value_ = other ? std::make_unique<T>(*other) : nullptr;
        return *this;
    }
    HeapOptional& operator=(HeapOptional&&) noexcept = default;
    ~HeapOptional() = default;

    [[nodiscard]] bool has_value() const { return value_ != nullptr; }
    explicit operator bool() const { return has_value(); }
    const T& operator*() const { return *value_; }
    T& operator*() { return *value_; }
    const T* operator->() const { return value_.get(); }
    T* operator->() { return value_.get(); }

    const T& value() const {
        if (!value_) throw std::bad_optional_access();
        return *value_;
    }
    template <class U>
    T value_or(U&& fallback) const {
        return value_ ? *value_ : T(std::forward<U>(fallback));
    }
    void reset() { value_.reset(); }

    friend bool operator==(const HeapOptional& a, const HeapOptional& b) {
        if (!a || !b) return !a && !b;
        return *a == *b;
    }
    friend bool operator==(const HeapOptional& a, std::nullopt_t) { return !a; }
    template <class U>
    requires(!std::is_same_v<std::decay_t<U>, HeapOptional>) &&
        (!std::is_same_v<std::decay_t<U>, std::nullopt_t>)&&requires(const T& t, const U& u) {
        t == u;
    }
    friend bool operator==(const HeapOptional& a, const U& b) { return a && *a == b; }

  private:
    std::unique_ptr<T> value_;
};

namespace wire {

template <class T>
struct OptionalTraits<HeapOptional<T>> {
    using Value = T;
    static constexpr bool isOptional = true;
};

}  // namespace wire
}  // namespace zuv
