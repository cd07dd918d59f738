#pragma once

// A picker that keeps its own selection: seeded once from `initialSelection`
// where first shown, never reset by a later render. Choosing a row sends
// "change:" with the row's value, never its label. A selection that matches
// no option shows no chosen row.

#include <optional>
#include <string>
#include <vector>

#include "protocol/ViewNode.h"
#include "ui/rendering/EventCallback.h"

#include "kit/Description.h"

namespace zuv::ui {

struct StatefulPicker {
    std::string label;
    std::string initialSelection;
    std::vector<ViewNode::PickerOption> options;
    std::optional<ViewNode::PickerStyles> styles;
    SharedEventCallback onEvent;
    std::string nodeId;

    kit::View body() const;
};

}  // namespace zuv::ui
