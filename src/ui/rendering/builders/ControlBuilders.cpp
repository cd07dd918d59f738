// The stateful controls: text and secure fields, slider and disclosure
// group, each a stateful control seeded from the node.

#include <cmath>

#include "ui/rendering/Builders.h"
#include "ui/rendering/DynamicViewValues.h"
#include "ui/rendering/components/StatefulDisclosureGroup.h"
#include "ui/rendering/components/StatefulSlider.h"
#include "ui/rendering/components/StatefulTextField.h"

namespace zuv::ui {

namespace {

std::string textOr(const std::string* value) {
    return value ? *value : std::string();
}

// Both ends included and ordered; an infinite end is no place a thumb can stand.
std::optional<SliderRange> sliderRange(const view::Props& p) {
    const double lower = p.minValue() ? *p.minValue() : 0;
    const double upper = p.maxValue() ? *p.maxValue() : 1;
    if (!std::isfinite(lower) || !std::isfinite(upper) || lower > upper) return std::nullopt;
    return SliderRange{lower, upper};
}

}  // namespace

kit::View build::textField(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    return StatefulTextField{textOr(p.placeholder()), textOr(p.text()), copied(p.textFieldStyles()),
                             source.onEvent(), source.node().id}
        .body();
}

kit::View build::secureField(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    return StatefulSecureField{textOr(p.placeholder()), textOr(p.text()),
                               copied(p.textFieldStyles()), source.onEvent(), source.node().id}
        .body();
}

// A range that cannot hold a thumb shows nothing rather than a slider that lies.
kit::View build::slider(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    const auto range = sliderRange(p);
    if (!range) return kit::empty();
    return StatefulSlider{p.value() ? *p.value() : 0, *range,           copied(p.step()),
                          copied(p.sliderStyles()),   source.onEvent(), source.node().id}
        .body();
}

kit::View build::disclosureGroup(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    return StatefulDisclosureGroup{textOr(p.label()), p.isExpanded() && *p.isExpanded(),
                                   source.onEvent(), source.node().id,
                                   [&source] { return source.childViews(); }}
        .body();
}

}  // namespace zuv::ui
