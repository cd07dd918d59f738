#pragma once

// A content transition shown as a crossfade: how strongly the old and the new
// content are drawn while the change runs (`progress` from 0 to 1).

#include "kit/values/Transition.h"

namespace zuv::kit {

struct ContentCrossfade {
    double outgoing = 0;
    double incoming = 1;

    bool operator==(const ContentCrossfade&) const = default;

    // The identity transition swaps at once; the others fade across. Progress
    // outside 0…1 is clamped; a non-finite one counts as done.
    static ContentCrossfade at(ContentTransition transition, double progress);
};

}  // namespace zuv::kit
