#pragma once

// A slider that keeps its own value: seeded once from `initialValue` where
// first shown (not clamped into the range), never reset by a later render.
// Every value it passes through sends "change:" with the value's shortest
// round-trip text (50.0, 0.5).

#include <optional>
#include <string>

#include "protocol/ViewNode.h"
#include "ui/rendering/EventCallback.h"

#include "kit/Description.h"

namespace zuv::ui {

// Both ends included; the lower never above the upper, neither a NaN.
struct SliderRange {
    double lower = 0;
    double upper = 1;
};

struct StatefulSlider {
    double initialValue = 0;
    SliderRange range;
    std::optional<double> step;  // absent, zero, negative or non-finite: continuous
    std::optional<ViewNode::SliderStyles> styles;
    SharedEventCallback onEvent;
    std::string nodeId;

    kit::View body() const;
};

}  // namespace zuv::ui
