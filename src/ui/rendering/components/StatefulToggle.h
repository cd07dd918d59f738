#pragma once

// Switches that keep their own state: seeded once from `initialValue` where
// first shown, never reset by a later render; each flip sends "change:true"
// or "change:false" under the toggle's node id.

#include <functional>
#include <optional>
#include <string>

#include "protocol/ViewNode.h"
#include "ui/rendering/EventCallback.h"

#include "kit/Description.h"

namespace zuv::ui {

// Titled with a text.
struct StatefulToggle {
    std::string label;
    bool initialValue = false;
    std::optional<ViewNode::ToggleStyles> styles;
    SharedEventCallback onEvent;
    std::string nodeId;

    kit::View body() const;
};

// Labelled with views (the node's children), which report under their own ids.
struct StatefulToggleWithContent {
    bool initialValue = false;
    std::optional<ViewNode::ToggleStyles> styles;
    SharedEventCallback onEvent;
    std::string nodeId;
    std::function<kit::View()> content;

    kit::View body() const;
};

}  // namespace zuv::ui
