#include "protocol/DrawCommandValues.h"

#include <array>

#include "protocol/types/UtilityTypes.h"

namespace zuv::view {
namespace {

using wire::Object;
using wire::ReadContext;

// A float as the rules read one: under the JSON rules any number is.
std::optional<double> floatOf(const Object& value, const ReadContext& context) {
    if (value.type == msgpack::type::FLOAT64) return value.via.f64;
    if (context.rules == wire::Rules::Json) return NumericValue::tryRead(value);
    return std::nullopt;
}

std::optional<double> integerOf(const Object& value, const ReadContext&) {
    if (value.type == msgpack::type::FLOAT64) return std::nullopt;
    return NumericValue::tryRead(value);
}

// Every element of an array through one try, or nothing.
template <class Try>
std::optional<std::vector<double>> everyElement(const Object& list, const ReadContext& context,
                                                Try tryElement) {
    std::vector<double> out;
    out.reserve(list.via.array.size);
    for (std::uint32_t i = 0; i < list.via.array.size; ++i) {
        const auto number = tryElement(list.via.array.ptr[i], context);
        if (!number) return std::nullopt;
        out.push_back(*number);
    }
    return out;
}

}  // namespace

std::optional<double> LenientNumberCodec::read(const Object& value, const ReadContext&) {
    return NumericValue::tryRead(value);
}

std::vector<double> NumericArrayCodec::read(const Object& value, const ReadContext& context) {
    std::vector<double> out;
    if (!wire::opensList(value, context)) return out;
    out.reserve(value.via.array.size);
    for (std::uint32_t i = 0; i < value.via.array.size; ++i) {
        if (const auto number = NumericValue::tryRead(value.via.array.ptr[i])) {
            out.push_back(*number);
        }
    }
    return out;
}

void NumericArrayCodec::write(wire::WireWriter& out, const std::vector<double>& values) {
    out.arrayHeader(values.size());
    for (const double value : values) out.float64(value);
}

using PointLists = wire::ListCodec<std::vector<double>, NumericArrayCodec>;

std::optional<PointListCodec::Points> PointListCodec::read(const Object& value,
                                                           const ReadContext& context) {
    return wire::attempt([&] { return PointLists::read(value, context); });
}

void PointListCodec::write(wire::WireWriter& out, const Points& points) {
    PointLists::write(out, points);
}

std::optional<std::vector<double>> GradientNumbersCodec::read(const Object& value,
                                                              const ReadContext& context) {
    const auto opened = wire::attempt([&] { return wire::opensList(value, context); });
    if (!opened) return std::nullopt;
    if (!*opened) return std::vector<double>{};  // frame rules: a non-list reads as empty
    if (auto floats = everyElement(value, context, floatOf)) return floats;
    return everyElement(value, context, integerOf);
}

}  // namespace zuv::view

namespace zuv::wire {

view::FillValue Codec<view::FillValue>::read(const Object& value, const ReadContext& context) {
    // Each try looks at its own kind only: nothing else reads as "" or {}.
    if (value.type == msgpack::type::STR) {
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

void Codec<view::FillValue>::write(WireWriter& out, const view::FillValue& fill) {
    if (const auto* color = std::get_if<std::string>(&fill.form)) return out.text(*color);
    writeRecord(out, view::GradientWrapper{std::get<view::GradientConfig>(fill.form)});
}

view::BezierCommand Codec<view::BezierCommand>::read(const Object& value,
                                                     const ReadContext& context) {
    using view::BezierCommand;
    constexpr std::size_t kSteps = view::kBezierStepKeys.names.size();
    std::array<const Object*, kSteps> found{};
    if (opensMap(value, context)) {
        for (std::uint32_t i = 0; i < value.via.map.size; ++i) {
            const auto& entry = value.via.map.ptr[i];
            if (entry.key.type != msgpack::type::STR) continue;
            const auto step =
                view::kBezierStepKeys.find({entry.key.via.str.ptr, entry.key.via.str.size});
            if (step) found[std::size_t(*step)] = &entry.val;  // the last duplicate wins
        }
    }
    // The first key in table order decides, wherever it stands in the map.
    for (std::size_t i = 0; i < kSteps; ++i) {
        if (found[i] == nullptr) continue;
        BezierCommand command{BezierCommand::Step(i), {}};
        if (command.step != BezierCommand::Step::close) {
            // Floats, then integers, then a numeric array: the first two tries
            // give what the third gives whenever they succeed, so one read
            // serves; a value no try reads leaves the list empty.
            command.numbers = attempt([&] {
                                  return view::NumericArrayCodec::read(*found[i], context);
                              }).value_or(std::vector<double>{});
        }
        return command;
    }
    throw ReadError("Unknown bezier command");
}

void Codec<view::BezierCommand>::write(WireWriter& out, const view::BezierCommand& command) {
    out.mapHeader(1);
    out.text(view::kBezierStepKeys.name(command.step));
    if (command.step == view::BezierCommand::Step::close) return out.boolean(true);
    view::NumericArrayCodec::write(out, command.numbers);
}

}  // namespace zuv::wire
