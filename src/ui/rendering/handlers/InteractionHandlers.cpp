#include "ui/rendering/handlers/InteractionHandlers.h"

#include <utility>
#include <vector>

#include "platform/dispatch/MainQueue.h"

namespace zuv::ui {

namespace {

bool isOn(const bool* flag) {
    return flag && *flag;
}

std::string joinedLines(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) {
        if (!joined.empty()) joined += '\n';
        joined += item;
    }
    return joined;
}

}  // namespace

kit::View applyInteractionHandlers(kit::View view, const bool* onDrop, const bool* onHover,
                                   const bool* onClick, const std::string* tooltip,
                                   const std::string& nodeId, const SharedEventCallback& onEvent) {
    view = applyDropHandler(std::move(view), isOn(onDrop), nodeId, onEvent);
    view = applyHoverHandler(std::move(view), isOn(onHover), nodeId, onEvent);
    view = applyClickHandler(std::move(view), isOn(onClick), nodeId, onEvent);
    return applyTooltip(std::move(view), tooltip);
}

kit::View applyDropHandler(kit::View view, bool enabled, const std::string& nodeId,
                           const SharedEventCallback& onEvent) {
    if (!enabled) return view;
    // The drop is accepted at once; its items, all read by now, are reported
    // from the main queue afterwards, even when the view is gone by then.
    return view.onDrop([onEvent, nodeId](const std::vector<std::string>& items) {
        if (items.empty()) return;
        platform::MainQueue::shared().post([onEvent, nodeId, text = "drop:" + joinedLines(items)] {
            sendEvent(onEvent, nodeId, text);
        });
    });
}

kit::View applyHoverHandler(kit::View view, bool enabled, const std::string& nodeId,
                            const SharedEventCallback& onEvent) {
    if (!enabled) return view;
    return view.onHover([onEvent, nodeId](bool inside) {
        sendEvent(onEvent, nodeId, inside ? "hover:true" : "hover:false");
    });
}

kit::View applyClickHandler(kit::View view, bool enabled, const std::string& nodeId,
                            const SharedEventCallback& onEvent) {
    if (!enabled) return view;
    return view.onTap([onEvent, nodeId] { sendEvent(onEvent, nodeId, "click"); });
}

kit::View applyTooltip(kit::View view, const std::string* tooltip) {
    if (!tooltip) return view;
    return view.tooltip(*tooltip);
}

}  // namespace zuv::ui
