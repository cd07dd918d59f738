#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zuv::ui {

// What every view reports through: the id of the node it belongs to and the
// event text (a verb, optionally followed by ":" and a value).
using EventCallback = std::function<void(const std::string& nodeId, const std::string& event)>;

// One callback shared by every view of a tree, so handing it down costs a pointer.
using SharedEventCallback = std::shared_ptr<const EventCallback>;

inline void sendEvent(const SharedEventCallback& onEvent, const std::string& nodeId,
                      const std::string& event) {
    if (onEvent && *onEvent) (*onEvent)(nodeId, event);
}

}  // namespace zuv::ui
