#pragma once

// Clipboard requests as a driver sends them: the simplest message that gets
// an answer, so tests use it to see that a connection is served.

#include <string>

#include "support/MsgpackBuilder.h"

namespace zuv::testing {

inline Mp clipboardWrite(const std::string& text) {
    return Mp::map(
        {{"type", "clipboard"}, {"payload", Mp::map({{"action", "write"}, {"content", text}})}});
}

inline Mp clipboardRead(const std::string& requestId) {
    return Mp::map({{"type", "clipboard"},
                    {"payload", Mp::map({{"action", "read"}, {"requestId", requestId}})}});
}

}  // namespace zuv::testing
