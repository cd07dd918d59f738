#pragma once

// The subsystems behind the dispatcher in the running program. Each later
// subsystem plugs in here; until it does, its route reports that it is not
// available yet.

#include "app/core/AppDelegate.h"
#include "platform/desktop/Clipboard.h"

namespace zuv {

// `clipboard` must outlive the returned features.
AppFeatures makeRuntimeFeatures(platform::Clipboard& clipboard);

}  // namespace zuv
