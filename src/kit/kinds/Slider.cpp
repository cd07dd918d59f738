// A slider takes the width offered and keeps its value; a press moves the
// knob to the pointer and a drag follows it.

#include <QPen>
#include <algorithm>
#include <cmath>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/KindHosting.h"
#include "kit/input/KindHits.h"
#include "kit/layout/ControlGeometry.h"
#include "kit/layout/LayoutPass.h"
#include "kit/paint/ControlDrawing.h"
#include "kit/values/Describe.h"
#include "kit/values/Sanitize.h"

namespace zuv::kit::kinds {
namespace {

QSizeF measureSlider(LayoutPass&, const ViewData&, ProposedSize proposal, const LayoutScope&) {
    return {proposal.width.value_or(kDefaultControlWidth), 20};
}

void paintSlider(QPainter& painter, const PlacedView& placed) {
    const auto& slider = placed.data().as<SliderContent>();
    const double done = fraction(slider.value, slider.minimum, slider.maximum);
    const QRectF track = sliderTrack(placed.frame);
    paintBar(painter, track, done, tintOf(placed));
    painter.save();
    painter.setPen(QPen(kBezelLine, 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(track.left() + track.width() * done, track.center().y()),
                        kSliderKnob / 2, kSliderKnob / 2);
    painter.restore();
}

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

std::string describeSlider(const ViewData& view) {
    const auto& slider = view.as<SliderContent>();
    return Fields()
        .add("value", slider.value)
        .add("range", formatNumber(slider.minimum) + "..." + formatNumber(slider.maximum))
        .add("step", slider.step)
        .text();
}

const KindLayout kLayout{measureSlider, placeNothing};
const KindPainter kPainter{faded<paintSlider>};
const KindHosting kHosting{.seed = seed, .fold = fold, .press = press, .drag = drag};

}  // namespace

const KindParts kSliderKind{kLayout, kPainter, &hits::kControl, &kHosting, describeSlider};

}  // namespace zuv::kit::kinds
