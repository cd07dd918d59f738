#pragma once

// What the dispatcher and start-up ask of the status-bar host: the status
// item, the popover with its view tree, and the right-click menu. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "app/core/Senders.h"
#include "protocol/ZuvMessage.h"

namespace zuv {

// The message records as the host receives them.
using StatusIcon = decltype(StatusBarConfig::icon)::value_type;
using RootNode = decltype(ZuvMessage::RenderPayload::root)::value_type;
using MenuItems = decltype(ZuvMessage::RenderPayload::menu)::value_type;
using PatchList = decltype(ZuvMessage::PatchPayload::patches);
using ActionParams = decltype(ZuvMessage::ActionPayload::params);

class StatusBarHost {
  public:
    virtual ~StatusBarHost() = default;

    // The last handler wins; every event of the popover, item and menu reaches it.
    virtual void setEventHandler(EventSender handler) = 0;
    // Absent icon: no image; absent title: the empty title.
    virtual void updateStatusBar(const std::optional<StatusIcon>& icon,
                                 const std::optional<std::string>& title) = 0;
    // An absent side keeps its current value.
    virtual void updateWindowSize(std::optional<double> width, std::optional<double> height) = 0;
    virtual void updateMenu(const MenuItems& items) = 0;
    virtual void updateContent(const RootNode& root) = 0;
    virtual void applyPatches(const PatchList& patches) = 0;
    virtual void handleAction(const std::string& nodeId, const std::string& action,
                              const ActionParams& params) = 0;
};

}  // namespace zuv
