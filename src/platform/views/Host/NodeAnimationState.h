#pragma once

// Per-node animation state. It lives in the live node so that a running
// animation survives re-renders of its place and ends with it.

namespace zuv::platform::views {

struct NodeAnimationState {};

}  // namespace zuv::platform::views
