#include "ui/ViewActionRegistry.h"

#include <iostream>

#include "platform/dispatch/MainQueue.h"
#include "utils/DebugPrint.h"

namespace zuv::ui {

ViewActionRegistry& ViewActionRegistry::shared() {
    static ViewActionRegistry registry(std::cout);
    return registry;
}

ViewActionRegistry::ViewActionRegistry(std::ostream& out) : out_(out) {}

void ViewActionRegistry::registerHandler(const std::string& nodeId,
                                         std::shared_ptr<ActionHandler> handler) {
    const std::lock_guard guard(lock_);
    handlers_[nodeId] = std::move(handler);
    debugPrintTo(out_, "ViewActionRegistry: registered handler for", nodeId);
}

void ViewActionRegistry::unregisterHandler(const std::string& nodeId) {
    const std::lock_guard guard(lock_);
    handlers_.erase(nodeId);
    debugPrintTo(out_, "ViewActionRegistry: unregistered handler for", nodeId);
}

void ViewActionRegistry::performAction(const std::string& nodeId, const std::string& action,
                                       const ActionParams& params) {
    std::shared_ptr<ActionHandler> handler;
    {
        const std::lock_guard guard(lock_);
        if (auto found = handlers_.find(nodeId); found != handlers_.end()) handler = found->second;
    }
    if (!handler) {
        debugPrintTo(out_, "ViewActionRegistry: no handler found for", nodeId);
        return;
    }
    debugPrintTo(out_, "ViewActionRegistry: performing action", action, "on", nodeId);
    platform::MainQueue::shared().post(
        [handler, action, params] { handler->handleAction(action, params); });
}

}  // namespace zuv::ui
