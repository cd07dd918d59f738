#pragma once

// Small values held in view properties: a picker's choices and a gradient
// view's stops, and the one-number reader the stops use.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "protocol/codec/Record.h"

namespace zuv::view {

// One choice of a picker.
struct PickerOption {
    std::string value;
    std::string label;

    static constexpr auto wireFields() {
        return std::tuple{wire::field("value", &PickerOption::value),
                          wire::field("label", &PickerOption::label)};
    }
    bool operator==(const PickerOption&) const = default;
};

// A bare number: a float 64 as it is, or an integer of any width converted
// to the nearest double.
struct NumericValue {
    double doubleValue = 0;

    // The number a value holds, or nothing; never fails, so callers can use
    // it as a try that consumes nothing.
    static std::optional<double> tryRead(const wire::Object& value);

    bool operator==(const NumericValue&) const = default;
};

// One stop of a gradient view; on the wire the two-element list
// [position, colour] (elements after the second are ignored).
struct GradientStop {
    double position = 0;
    std::string color;  // a colour string

    bool operator==(const GradientStop&) const = default;
};

}  // namespace zuv::view

namespace zuv::wire {

template <>
struct Codec<view::NumericValue> {
    static view::NumericValue read(const Object& value, const ReadContext& context);
    static void write(WireWriter& out, const view::NumericValue& value) {
        out.float64(value.doubleValue);
    }
};

template <>
struct Codec<view::GradientStop> {
    static view::GradientStop read(const Object& value, const ReadContext& context);
    static void write(WireWriter& out, const view::GradientStop& stop);
};

}  // namespace zuv::wire

template <>
struct std::hash<zuv::view::PickerOption> {
    std::size_t operator()(const zuv::view::PickerOption& option) const noexcept {
        const std::size_t first = std::hash<std::string>{}(option.value);
        return first ^ (std::hash<std::string>{}(option.label) + 0x9e3779b97f4a7c15ULL +
                        (first << 6) + (first >> 2));
    }
};
