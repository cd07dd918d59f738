#include "ui/ViewStore.h"

#include <algorithm>
#include <utility>

namespace zuv::ui {

void ViewStore::setNode(std::optional<ViewNode> node) {
    node_ = std::move(node);
    publish();
}

void ViewStore::setOnEvent(EventCallback onEvent) {
    onEvent_ = std::move(onEvent);
    publish();
}

void ViewStore::send(const std::string& nodeId, const std::string& event) const {
    if (onEvent_) onEvent_(nodeId, event);
}

EventCallback ViewStore::forwarder(const std::shared_ptr<const ViewStore>& store) {
    return [weak = std::weak_ptr<const ViewStore>(store)](const std::string& nodeId,
                                                          const std::string& event) {
        if (const auto held = weak.lock()) held->send(nodeId, event);
    };
}

std::shared_ptr<void> ViewStore::observe(Observer observer) {
    auto held = std::make_shared<Observer>(std::move(observer));
    std::erase_if(observers_, [](const auto& weak) { return weak.expired(); });
    observers_.push_back(held);
    return held;
}

void ViewStore::publish() const {
    // A copy: an observer may observe anew or drop its token while notified.
    const auto observers = observers_;
    for (const auto& weak : observers) {
        if (const auto observer = weak.lock()) (*observer)();
    }
}

}  // namespace zuv::ui
