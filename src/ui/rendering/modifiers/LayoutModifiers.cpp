#include <limits>
#include <optional>
#include <string>

#include "ui/rendering/modifiers/Appliers.h"
#include "ui/rendering/modifiers/Limits.h"

namespace zuv::ui {

namespace {

struct AxisFrame {
    std::optional<double> flexibleMaximum;
    std::optional<double> fixed;
};

// The maximum's text is a switch, never a number: exactly "infinity" lifts the
// bound, and any text at all turns the length from fixed into an upper bound.
AxisFrame axisFrame(const double* length, const std::string* maximum) {
    const std::optional<double> given = limits::length(optionalOf(length));
    if (!maximum) return {given, given};
    if (*maximum == "infinity") return {std::numeric_limits<double>::infinity(), std::nullopt};
    return {given, std::nullopt};
}

}  // namespace

View applyFrame(const View& view, const Args& args) {
    const AxisFrame width = axisFrame(args.width(), args.maxWidth());
    const AxisFrame height = axisFrame(args.height(), args.maxHeight());
    kit::FlexibleFrame flexible;
    flexible.minWidth = limits::length(optionalOf(args.minWidth()));
    flexible.maxWidth = width.flexibleMaximum;
    flexible.minHeight = limits::length(optionalOf(args.minHeight()));
    flexible.maxHeight = height.flexibleMaximum;
    return view.frame(flexible).frame(
        kit::FixedFrame{width.fixed, height.fixed, kit::Alignment::center()});
}

View applyPadding(const View& view, const Args& args) {
    if (const double* all = args.value()) return view.padding(limits::length(*all));
    if (args.horizontal() || args.vertical()) {
        const double horizontal = limits::length(args.horizontal(), 0);
        const double vertical = limits::length(args.vertical(), 0);
        return view.padding(kit::EdgeInsets{0, horizontal, 0, horizontal})
            .padding(kit::EdgeInsets{vertical, 0, vertical, 0});
    }
    return view.padding(
        kit::EdgeInsets{limits::length(args.top(), 0), limits::length(args.leading(), 0),
                        limits::length(args.bottom(), 0), limits::length(args.trailing(), 0)});
}

View applyOffset(const View& view, const Args& args) {
    return view.offset(limits::length(args.offsetX(), 0), limits::length(args.offsetY(), 0));
}

}  // namespace zuv::ui
