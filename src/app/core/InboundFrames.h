#pragma once

// The first step of dispatch, on the socket's thread: one frame body from the
// driver decoded into its message, with the diagnostic lines about what it holds.

#include <functional>
#include <iostream>
#include <string_view>

#include "protocol/ViewNodeReuse.h"
#include "protocol/ZuvMessage.h"

namespace zuv {

// Hands the decoded message to `deliver`. A body that does not decode is
// skipped with its line; later frames are unaffected. `reuse`, one per
// connection, hands back nodes the driver sends again unchanged.
void receiveFrame(std::string_view body, std::ostream& out,
                  const std::function<void(ZuvMessage)>& deliver, ViewNodeReuse* reuse = nullptr);

}  // namespace zuv
