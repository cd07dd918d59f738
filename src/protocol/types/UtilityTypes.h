#pragma once

// Small values held in view properties: a picker's choices and a gradient
// view's stops, and the one-number reader the stops use.

#include <array>
#include <cstddef>
#include <cstdint>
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
    template <class V>
    static std::optional<double> tryRead(const V& value) {
        switch (value.kind()) {
            case wire::Kind::float64:
                return value.f64();
            case wire::Kind::positiveInteger:
                // A uint 64 beyond the signed range is no integer of the protocol.
                if (value.u64() > std::uint64_t(INT64_MAX)) return std::nullopt;
                return double(value.u64());
            case wire::Kind::negativeInteger:
                return double(value.i64());
            default:
                return std::nullopt;
        }
    }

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
    template <class V>
    static view::NumericValue read(const V& value, const ReadContext&) {
        if (const auto number = view::NumericValue::tryRead(value)) return {*number};
        throw ReadError("Expected numeric value");
    }
    static void write(WireWriter& out, const view::NumericValue& value) {
        out.float64(value.doubleValue);
    }
};

template <>
struct Codec<view::GradientStop> {
    template <class V>
    static view::GradientStop read(const V& value, const ReadContext& context) {
        std::array<V, 2> elements;
        std::uint32_t count = 0;
        if (opensList(value, context)) {
            value.forEachElement([&](std::uint32_t index, const V& element) {
                elements[index] = element;
                count = index + 1;
                return count < elements.size();
            });
        }
        const auto readElement = [&](std::uint32_t index, auto read) {
            try {
                if (index >= count) throw ReadError("Unexpected end of data");
                return read(elements[index]);
            } catch (ReadError& error) {
                error.prependIndex(index);
                throw;
            }
        };
        view::GradientStop stop;
        stop.position = readElement(0, [&](const V& position) {
            return Codec<view::NumericValue>::read(position, context).doubleValue;
        });
        stop.color =
            readElement(1, [&](const V& color) { return TextCodec::read(color, context); });
        return stop;
    }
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
