#pragma once

// The live half of natives that carry a model: made when their node is,
// handed each newer model, dropped when the model goes.

#include "platform/views/host/LiveNode.h"

namespace zuv::platform::views {

// After each render of `node`.
void syncLiveNative(LiveNode& node);

}  // namespace zuv::platform::views
