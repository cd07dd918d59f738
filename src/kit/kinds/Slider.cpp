// A slider keeps its value; a press moves the knob to the pointer and a drag
// follows it.

#include <algorithm>
#include <cmath>

#include "kit/host/KindHosting.h"
#include "kit/kinds/KindHooks.h"
#include "kit/layout/ControlGeometry.h"
#include "kit/values/Sanitize.h"

namespace zuv::kit::kinds {
namespace {

const SliderContent& sliderOf(const LiveNode& node) {
    return node.view.data().as<SliderContent>();
}

// Bounds as a usable slider has them, whatever the description held.
std::pair<double, double> boundsOf(const SliderContent& slider) {
    const double minimum = finiteOr(slider.minimum, 0);
    return {minimum, std::max(finiteOr(slider.maximum, 1), minimum)};
}

// The value a slider takes at `x`: within its bounds, on its step when it has
// a usable one; hostile bounds and steps give a usable slider all the same.
double valueAt(const SliderContent& slider, const QRectF& frame, double x) {
    const auto [minimum, maximum] = boundsOf(slider);
    const QRectF track = sliderTrack(frame);
    const double fraction =
        track.width() > 0 ? std::clamp((x - track.left()) / track.width(), 0.0, 1.0) : 0.0;
    const double span = maximum - minimum;
    double value =
        minimum + (std::isfinite(span) ? span * fraction : fraction * maximum - fraction * minimum);
    const std::optional<double> step = slider.step;
    if (step && std::isfinite(*step) && *step > 0 && std::isfinite(span)) {
        const double steps = std::round((value - minimum) / *step);
        value = minimum + steps * *step;
        if (value > maximum) value = minimum + std::floor(span / *step) * *step;
    }
    return std::isfinite(value) ? std::clamp(value, minimum, maximum) : minimum;
}

void seed(LiveNode& node) {
    const double value = sliderOf(node).value;
    node.value = std::isfinite(value) ? value : 0.0;
}

void fold(LiveNode& node, ShownEdit& edit) {
    const auto [minimum, maximum] = boundsOf(sliderOf(node));
    edit.fold(&SliderContent::minimum, minimum);
    edit.fold(&SliderContent::maximum, maximum);
    edit.fold(&SliderContent::value, node.valueAs<double>());
}

void drag(LiveNode& node, QPointF point) {
    change(node, valueAt(node.placed->data().as<SliderContent>(), node.placed->frame, point.x()),
           sliderOf(node).onChange);
}

PressOutcome press(const ControlPress& press) {
    if (!press.node) return PressOutcome::Taken;
    change(*press.node,
           valueAt(press.placed.data().as<SliderContent>(), press.placed.frame, press.point.x()),
           sliderOf(*press.node).onChange);
    return PressOutcome::Dragging;
}

}  // namespace

const KindHosting kSlider{.seed = seed, .fold = fold, .press = press, .drag = drag};

}  // namespace zuv::kit::kinds
