#pragma once

// The root of the popover's tree and the callback its views report through.
// Every assignment is published to the observers, even of an equal tree:
// storing a tree always renders it again. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/ViewNode.h"
#include "ui/rendering/EventCallback.h"

namespace zuv::ui {

class ViewStore {
  public:
    using Observer = std::function<void()>;

    ViewStore() = default;
    ViewStore(const ViewStore&) = delete;
    ViewStore& operator=(const ViewStore&) = delete;

    const std::optional<ViewNode>& node() const { return node_; }
    void setNode(std::optional<ViewNode> node);

    const EventCallback& onEvent() const { return onEvent_; }
    void setOnEvent(EventCallback onEvent);

    // Hands the pair to the callback set at this moment; dropped while none is.
    void send(const std::string& nodeId, const std::string& event) const;
    // A callback for views that reads the store's callback at each event, so
    // views already shown follow a later setOnEvent. It holds the store weakly.
    static EventCallback forwarder(const std::shared_ptr<const ViewStore>& store);

    // Called after every assignment until the returned token is dropped.
    [[nodiscard]] std::shared_ptr<void> observe(Observer observer);

  private:
    void publish() const;

    std::optional<ViewNode> node_;
    EventCallback onEvent_;
    std::vector<std::weak_ptr<Observer>> observers_;
};

}  // namespace zuv::ui
