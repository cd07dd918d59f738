#pragma once

// The request handlers the dispatcher calls with a message's payload and its
// event sender. Main thread only.

#include <functional>

#include "app/core/Senders.h"
#include "protocol/ZuvMessage.h"

namespace zuv {

using ClipboardRoute =
    std::function<void(const ZuvMessage::ClipboardPayload& payload, const EventSender& sendEvent)>;
// Returns at once; its answers leave later, from its own queue.
using UserDefaultsRoute = std::function<void(const ZuvMessage::UserDefaultsPayload& payload,
                                             const EventSender& sendEvent)>;

}  // namespace zuv
