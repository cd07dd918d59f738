#pragma once

// Start-up: a bundle that sets ZuvLaunchAtLogin registers itself as a login
// item once. The standard user defaults remember it under
// "ZuvLaunchAtLoginRegistered", so an entry the user removes later stays
// removed. Lines go to `out` in debug form; start-up goes on whatever happens.

#include <iostream>

#include "platform/system/AutostartEntry.h"
#include "platform/system/DefaultsStore.h"

namespace zuv {

void registerLaunchAtLoginIfNeeded(bool requestedByBundle,
                                   platform::DefaultsStore& standardDefaults,
                                   const platform::AutostartEntry& entry,
                                   std::ostream& out = std::cout);

}  // namespace zuv
