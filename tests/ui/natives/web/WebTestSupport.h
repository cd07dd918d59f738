#pragma once

// What web view tests share: the engine set up for a headless test run
// (no GPU; no sandbox only when running as root, where the engine refuses
// it), standard output captured for the registry's lines, and waiting on
// lines while the event loop runs.

#include <unistd.h>

#include <iostream>
#include <sstream>
#include <string>

#include "support/EventLoopWait.h"

namespace zuv::ui::testing {

inline void prepareWebEngineForTests() {
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    }
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// Standard output goes to a string while this lives.
class CapturedCout {
  public:
    CapturedCout() : saved_(std::cout.rdbuf(text_.rdbuf())) {}
    ~CapturedCout() { std::cout.rdbuf(saved_); }
    CapturedCout(const CapturedCout&) = delete;
    CapturedCout& operator=(const CapturedCout&) = delete;

    [[nodiscard]] std::string text() const { return text_.str(); }

  private:
    std::ostringstream text_;
    std::streambuf* saved_;
};

// True once `needle` occurs in `text()` at least `times` times.
template <class Source>
bool waitForLine(const Source& source, const std::string& needle, int times = 1,
                 std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    return zuv::testing::waitUntil(
        [&] {
            const std::string text = source.text();
            int found = 0;
            for (auto at = text.find(needle); at != std::string::npos;
                 at = text.find(needle, at + 1)) {
                ++found;
            }
            return found >= times;
        },
        timeout);
}

}  // namespace zuv::ui::testing
