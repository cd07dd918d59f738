#include "protocol/DrawCommandValues.h"

namespace zuv::view {

void NumericArrayCodec::write(wire::WireWriter& out, const std::vector<double>& values) {
    out.arrayHeader(values.size());
    for (const double value : values) out.float64(value);
}

void PointListCodec::write(wire::WireWriter& out, const Points& points) {
    Lists::write(out, points);
}

}  // namespace zuv::view

namespace zuv::wire {

void Codec<view::FillValue>::write(WireWriter& out, const view::FillValue& fill) {
    if (const auto* color = std::get_if<std::string>(&fill.form)) return out.text(*color);
    writeRecord(out, view::GradientWrapper{std::get<view::GradientConfig>(fill.form)});
}

void Codec<view::BezierCommand>::write(WireWriter& out, const view::BezierCommand& command) {
    out.mapHeader(1);
    out.text(view::kBezierStepKeys.name(command.step));
    if (command.step == view::BezierCommand::Step::close) return out.boolean(true);
    view::NumericArrayCodec::write(out, command.numbers);
}

}  // namespace zuv::wire
