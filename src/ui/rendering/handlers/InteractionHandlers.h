#pragma once

// Click, hover, drop and tooltip, turned on per node. A flag acts only when
// present and true; absent and false are the same.

#include <string>

#include "ui/rendering/EventCallback.h"

#include "kit/Description.h"

namespace zuv::ui {

// Drop innermost, then hover, click, and the tooltip outermost.
kit::View applyInteractionHandlers(kit::View view, const bool* onDrop, const bool* onHover,
                                   const bool* onClick, const std::string* tooltip,
                                   const std::string& nodeId, const SharedEventCallback& onEvent);

// "drop:" and the dropped items joined by line feeds, posted to the main queue
// once every item is read; a drop that yields no item sends nothing.
kit::View applyDropHandler(kit::View view, bool enabled, const std::string& nodeId,
                           const SharedEventCallback& onEvent);
// "hover:true" on entering, "hover:false" on leaving.
kit::View applyHoverHandler(kit::View view, bool enabled, const std::string& nodeId,
                            const SharedEventCallback& onEvent);
// "click" for each click anywhere in the view's frame, transparent parts included.
kit::View applyClickHandler(kit::View view, bool enabled, const std::string& nodeId,
                            const SharedEventCallback& onEvent);
// Attached verbatim, the empty text included.
kit::View applyTooltip(kit::View view, const std::string* tooltip);

}  // namespace zuv::ui
