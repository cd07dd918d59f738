#include "ui/rendering/components/StatefulSlider.h"

#include <cmath>

#include "ui/rendering/components/ControlStyles.h"
#include "ui/rendering/components/NumberText.h"

#include "kit/Views.h"

namespace zuv::ui {

kit::View StatefulSlider::body() const {
    kit::SliderContent content;
    // A value that is no number has no place on the track: it starts at the lower end.
    content.value = std::isfinite(initialValue) ? initialValue : range.lower;
    content.minimum = range.lower;
    content.maximum = range.upper;
    if (step && std::isfinite(*step) && *step > 0) content.step = step;
    content.onChange = [onEvent = onEvent, nodeId = nodeId](double value) {
        sendEvent(onEvent, nodeId, "change:" + numberText(value));
    };
    return applySliderStyles(kit::slider(std::move(content)), styles ? &*styles : nullptr);
}

}  // namespace zuv::ui
