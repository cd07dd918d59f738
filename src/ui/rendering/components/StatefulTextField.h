#pragma once

// Single-line text entry that keeps what the user typed: seeded once from
// `initialText` where it is first shown, never reset by a later render. Every
// change sends "change:" with the whole text, Return sends "submit:" with it.

#include <optional>
#include <string>

#include "protocol/ViewNode.h"
#include "ui/rendering/EventCallback.h"

#include "kit/Description.h"

namespace zuv::ui {

struct StatefulTextField {
    std::string placeholder;
    std::string initialText;
    std::optional<ViewNode::TextFieldStyles> styles;
    SharedEventCallback onEvent;
    std::string nodeId;

    kit::View body() const;
};

// The same, masked on screen. The host keeps its node id secret while it is
// shown, so log lines never show what was typed; the driver gets it all.
struct StatefulSecureField {
    std::string placeholder;
    std::string initialText;
    std::optional<ViewNode::TextFieldStyles> styles;
    SharedEventCallback onEvent;
    std::string nodeId;

    kit::View body() const;
};

}  // namespace zuv::ui
