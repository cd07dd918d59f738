#pragma once

// What scrolls.

#include "platform/views/Description.h"

namespace zuv::platform::views {

inline bool isScroller(ViewKind kind) {
    return kind == ViewKind::ScrollView || kind == ViewKind::List || kind == ViewKind::Form;
}

}  // namespace zuv::platform::views
