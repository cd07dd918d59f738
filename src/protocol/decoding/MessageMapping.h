#pragma once

#include "protocol/RawMessage.h"
#include "protocol/ZuvMessage.h"
#include "protocol/decoding/MappingNotes.h"

namespace zuv {

// Turns a read envelope into its typed message, filling each kind's defaults.
// Never fails: a type outside the fourteen becomes quit. Tells `notes` the
// type, a patch's count, a refused flat list and an unknown type.
ZuvMessage parseMessage(RawMessage raw, MappingNotes& notes);

}  // namespace zuv
