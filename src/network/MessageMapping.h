#pragma once

#include <iostream>

#include "protocol/RawMessage.h"
#include "protocol/ZuvMessage.h"

namespace zuv {

// Turns a read envelope into its typed message, filling each kind's defaults.
// Never fails: a type outside the fourteen becomes quit. Writes its
// diagnostic lines ("parseMessage: type =" ..., the patch count, "Unknown
// message type: ") to `out`.
ZuvMessage parseMessage(RawMessage raw, std::ostream& out = std::cout);

}  // namespace zuv
