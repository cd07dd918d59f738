#pragma once

// Values nested in a canvas drawing command: fills, gradients, path steps,
// bezier steps, the text font, and the lenient number readers they share.
// Canvas numbers accept a float 64 or any integer, and a value of any other
// kind leaves the field absent instead of failing the frame.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "protocol/codec/NameTable.h"
#include "protocol/codec/Record.h"
#include "protocol/types/UtilityTypes.h"

namespace zuv::view {

namespace numbers {

// A float as the rules read one: under the JSON rules any number is.
template <class V>
std::optional<double> floatOf(const V& value, const wire::ReadContext& context) {
    if (value.kind() == wire::Kind::float64) return value.f64();
    if (context.rules == wire::Rules::Json) return NumericValue::tryRead(value);
    return std::nullopt;
}

template <class V>
std::optional<double> integerOf(const V& value) {
    if (value.kind() == wire::Kind::float64) return std::nullopt;
    return NumericValue::tryRead(value);
}

// Every element of an array through one try, or nothing.
template <class V, class Try>
std::optional<std::vector<double>> everyElement(const V& list, Try tryElement) {
    std::vector<double> out;
    out.reserve(list.size());
    bool complete = true;
    list.forEachElement([&](std::uint32_t, const V& element) {
        const auto number = tryElement(element);
        if (number) out.push_back(*number);
        complete = number.has_value();
        return complete;
    });
    if (!complete) return std::nullopt;
    return out;
}

}  // namespace numbers

// One canvas number: a float 64, or an integer converted; anything else is
// absent.
struct LenientNumberCodec {
    template <class V>
    static std::optional<double> read(const V& value, const wire::ReadContext&) {
        return NumericValue::tryRead(value);
    }
    static void write(wire::WireWriter& out, double value) { out.float64(value); }
};

// A bare list of numbers, each element taken once: floats kept, integers
// converted, anything else skipped.
struct NumericArrayCodec {
    template <class V>
    static std::vector<double> read(const V& value, const wire::ReadContext& context) {
        std::vector<double> out;
        if (!wire::opensList(value, context)) return out;
        out.reserve(value.size());
        value.forEachElement([&](std::uint32_t, const V& element) {
            if (const auto number = NumericValue::tryRead(element)) out.push_back(*number);
        });
        return out;
    }
    static void write(wire::WireWriter& out, const std::vector<double>& values);
};

// A command's point list: inner lists read as numeric arrays; absent when the
// decoder refuses the value at either level.
struct PointListCodec {
    using Points = std::vector<std::vector<double>>;
    using Lists = wire::ListCodec<std::vector<double>, NumericArrayCodec>;
    template <class V>
    static std::optional<Points> read(const V& value, const wire::ReadContext& context) {
        return wire::attempt([&] { return Lists::read(value, context); });
    }
    static void write(wire::WireWriter& out, const Points& points);
};

// A gradient's number list: every element a float, or every element an
// integer; a list mixing the two (or holding anything else) is absent.
struct GradientNumbersCodec {
    template <class V>
    static std::optional<std::vector<double>> read(const V& value,
                                                   const wire::ReadContext& context) {
        const auto opened = wire::attempt([&] { return wire::opensList(value, context); });
        if (!opened) return std::nullopt;
        if (!*opened) return std::vector<double>{};  // frame rules: a non-list reads as empty
        using numbers::everyElement;
        if (auto floats =
                everyElement(value, [&](const V& v) { return numbers::floatOf(v, context); })) {
            return floats;
        }
        return everyElement(value, [](const V& v) { return numbers::integerOf(v); });
    }
    static void write(wire::WireWriter& out, const std::vector<double>& values) {
        NumericArrayCodec::write(out, values);
    }
};

template <class Record>
constexpr auto lenientNumber(std::string_view key, std::optional<double> Record::*member) {
    return wire::field<LenientNumberCodec>(key, member);
}

template <class Record>
constexpr auto gradientNumbers(std::string_view key,
                               std::optional<std::vector<double>> Record::*member) {
    return wire::field<GradientNumbersCodec>(key, member);
}

struct GradientConfig {
    std::string type;  // "linear", "radial", "sweep" for the canvas; any text reads
    std::optional<std::vector<double>> start;
    std::optional<std::vector<double>> end;
    std::optional<std::vector<double>> center;
    std::optional<double> radius;
    std::optional<std::vector<double>> focus;
    std::vector<std::string> colors;  // hex colour strings
    std::optional<std::vector<double>> stops;
    std::optional<double> startAngle;
    std::optional<double> endAngle;

    // Table order is the writing order; reading in it gives the same result
    // as declaration order, since only `type` and `colors` can fail.
    static constexpr auto wireFields() {
        using G = GradientConfig;
        return std::tuple{wire::field("type", &G::type),
                          wire::field("colors", &G::colors),
                          gradientNumbers("start", &G::start),
                          gradientNumbers("end", &G::end),
                          gradientNumbers("center", &G::center),
                          lenientNumber("radius", &G::radius),
                          gradientNumbers("focus", &G::focus),
                          gradientNumbers("stops", &G::stops),
                          lenientNumber("startAngle", &G::startAngle),
                          lenientNumber("endAngle", &G::endAngle)};
    }
    bool operator==(const GradientConfig&) const = default;
};

// The map {"gradient": …} that carries a gradient fill.
struct GradientWrapper {
    GradientConfig gradient;

    static constexpr auto wireFields() {
        return std::tuple{wire::field("gradient", &GradientWrapper::gradient)};
    }
    bool operator==(const GradientWrapper&) const = default;
};

// A colour string, or a gradient sent as {"gradient": …}.
struct FillValue {
    std::variant<std::string, GradientConfig> form;

    bool operator==(const FillValue&) const = default;
};

// One step of a path; "subPath" steps nest further steps.
struct PathElement {
    std::string type;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> cp1x;
    std::optional<double> cp1y;
    std::optional<double> cp2x;
    std::optional<double> cp2y;
    std::optional<double> w;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> startAngle;
    std::optional<double> sweepAngle;
    std::optional<double> radius;
    std::optional<double> rotation;
    std::optional<bool> largeArc;
    std::optional<bool> clockwise;
    std::optional<double> borderRadius;
    // Each level is a nested map and list, so the frame's nesting cap bounds
    // the recursion of reading, writing and comparing.
    std::optional<std::vector<PathElement>> elements;

    static constexpr auto wireFields() {
        using P = PathElement;
        return std::tuple{wire::field("type", &P::type),
                          lenientNumber("x", &P::x),
                          lenientNumber("y", &P::y),
                          lenientNumber("cp1x", &P::cp1x),
                          lenientNumber("cp1y", &P::cp1y),
                          lenientNumber("cp2x", &P::cp2x),
                          lenientNumber("cp2y", &P::cp2y),
                          lenientNumber("w", &P::w),
                          lenientNumber("width", &P::width),
                          lenientNumber("height", &P::height),
                          lenientNumber("startAngle", &P::startAngle),
                          lenientNumber("sweepAngle", &P::sweepAngle),
                          lenientNumber("radius", &P::radius),
                          lenientNumber("rotation", &P::rotation),
                          wire::field("largeArc", &P::largeArc),
                          wire::field("clockwise", &P::clockwise),
                          lenientNumber("borderRadius", &P::borderRadius),
                          wire::field("elements", &P::elements)};
    }
    bool operator==(const PathElement&) const = default;
};

// One step of a bezier path, sent as a one-key map: {"move": [x, y]}.
struct BezierCommand {
    enum class Step { move, line, curve, quad, close };

    Step step = Step::move;
    std::vector<double> numbers;  // never read for `close`

    bool operator==(const BezierCommand& other) const {
        return step == other.step && (step == Step::close || numbers == other.numbers);
    }
};

// The keys, in the order a reader tests them.
inline constexpr wire::NameTable<BezierCommand::Step, 5> kBezierStepKeys{
    "bezier command", {"move", "line", "curve", "quad", "close"}};

struct DrawFontConfig {
    std::optional<double> size;
    std::optional<std::string> weight;
    std::optional<std::string> design;
    std::optional<std::string> name;

    static constexpr auto wireFields() {
        return std::tuple{lenientNumber("size", &DrawFontConfig::size),
                          wire::field("weight", &DrawFontConfig::weight),
                          wire::field("design", &DrawFontConfig::design),
                          wire::field("name", &DrawFontConfig::name)};
    }
    bool operator==(const DrawFontConfig&) const = default;
};

static_assert(wire::fieldCount<GradientConfig> == 10);
static_assert(wire::fieldCount<PathElement> == 18);
static_assert(wire::fieldCount<DrawFontConfig> == 4);

}  // namespace zuv::view

namespace zuv::wire {

template <>
struct Codec<view::FillValue> {
    template <class V>
    static view::FillValue read(const V& value, const ReadContext& context) {
        // Each try looks at its own kind only: nothing else reads as "" or {}.
        if (value.kind() == Kind::text) {
            if (auto color = attempt([&] { return TextCodec::read(value, context); })) {
                return {std::move(*color)};
            }
        }
        if (isMap(value)) {
            if (auto wrapper =
                    attempt([&] { return readRecord<view::GradientWrapper>(value, context); })) {
                return {std::move(wrapper->gradient)};
            }
        }
        throw ReadError("Expected String or gradient dict");
    }
    static void write(WireWriter& out, const view::FillValue& fill);
};

template <>
struct Codec<view::BezierCommand> {
    template <class V>
    static view::BezierCommand read(const V& value, const ReadContext& context) {
        using view::BezierCommand;
        constexpr std::size_t kSteps = view::kBezierStepKeys.names.size();
        std::array<V, kSteps> found;
        std::array<bool, kSteps> present{};
        if (opensMap(value, context)) {
            value.forEachEntry([&](const V& key, const V& entry) {
                if (key.kind() != Kind::text) return;
                if (const auto step = view::kBezierStepKeys.find(key.text())) {
                    found[std::size_t(*step)] = entry;  // the last duplicate wins
                    present[std::size_t(*step)] = true;
                }
            });
        }
        // The first key in table order decides, wherever it stands in the map.
        for (std::size_t i = 0; i < kSteps; ++i) {
            if (!present[i]) continue;
            BezierCommand command{BezierCommand::Step(i), {}};
            if (command.step != BezierCommand::Step::close) {
                // Floats, then integers, then a numeric array: the first two
                // tries give what the third gives whenever they succeed, so one
                // read serves; a value no try reads leaves the list empty.
                command.numbers = attempt([&] {
                                      return view::NumericArrayCodec::read(found[i], context);
                                  }).value_or(std::vector<double>{});
            }
            return command;
        }
        throw ReadError("Unknown bezier command");
    }
    static void write(WireWriter& out, const view::BezierCommand& command);
};

}  // namespace zuv::wire
