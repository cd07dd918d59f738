#pragma once

// The process-wide map from node id to the live view that takes the driver's
// actions for it. Lookups are locked; handlers always run later, on the main
// queue, so an action never runs inside the message that asked for it.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>

#include "protocol/RequestRecords.h"

namespace zuv::ui {

using ActionParams = std::optional<message::DynamicParams>;

// What a live view offers the registry.
class ActionHandler {
  public:
    virtual ~ActionHandler() = default;
    virtual void handleAction(const std::string& action, const ActionParams& params) = 0;
};

class ViewActionRegistry {
  public:
    static ViewActionRegistry& shared();

    // Diagnostic lines go to `out` (standard output for the shared one).
    explicit ViewActionRegistry(std::ostream& out);

    // A later handler under the same id replaces the earlier one.
    void registerHandler(const std::string& nodeId, std::shared_ptr<ActionHandler> handler);
    void unregisterHandler(const std::string& nodeId);
    // The task holds the handler, so an action performed just before its view
    // goes away still reaches it.
    void performAction(const std::string& nodeId, const std::string& action,
                       const ActionParams& params);

  private:
    std::ostream& out_;
    std::mutex lock_;
    std::map<std::string, std::shared_ptr<ActionHandler>> handlers_;
};

}  // namespace zuv::ui
