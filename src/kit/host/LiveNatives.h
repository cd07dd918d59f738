#pragma once

// The live half of natives that carry a model: made when their node is,
// handed each newer model, dropped when the model goes.

#include "kit/host/LiveNode.h"

namespace zuv::kit {

// After each render of `node`.
void syncLiveNative(LiveNode& node);

}  // namespace zuv::kit
