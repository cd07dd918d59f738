#pragma once

// A disclosure group that keeps its own expansion: seeded once from
// `initialExpanded` where first shown, never reset by a later render. Each
// change sends "expand:true" or "expand:false".

#include <functional>
#include <string>
#include <vector>

#include "ui/rendering/EventCallback.h"

#include "kit/Description.h"

namespace zuv::ui {

struct StatefulDisclosureGroup {
    std::string label;
    bool initialExpanded = false;
    SharedEventCallback onEvent;
    std::string nodeId;
    std::function<std::vector<kit::View>()> content;

    kit::View body() const;
};

}  // namespace zuv::ui
