#pragma once

// The multi-line editor of a "TextEditor" node. The text being edited lives
// at the editor's place in the live tree: it starts as the driver's text and
// takes a later driver text only when that text is new since the last render
// and differs from what is shown. Every change, typed or taken over, is sent
// as "change:" with the whole text. The style record wins over the older
// plain properties field by field.

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/ViewNode.h"
#include "ui/rendering/EventCallback.h"

#include "kit/Description.h"

namespace zuv::ui {

struct TextEditorWrapper {
    std::string nodeId;
    std::string text;
    std::optional<std::string> placeholder;  // carried, never shown
    std::optional<ViewNode::TextEditorStyles> styles;
    std::optional<std::int64_t> legacyLineLimit;
    bool legacyScrollsDisabled = false;
    bool legacyContentBackgroundHidden = false;
    std::optional<std::string> legacyContentBackground;
    SharedEventCallback onEvent;

    kit::View body() const;
};

}  // namespace zuv::ui
