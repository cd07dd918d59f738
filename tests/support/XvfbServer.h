#pragma once

// A private X server (Xvfb) for one test, on a display number it picks
// itself; gone with the object.
//
//   XvfbServer x("1024x768x24");
//   ASSERT_TRUE(x.isRunning());  // then DISPLAY=x.display()

#include <filesystem>
#include <memory>
#include <string>

#include "support/RuntimeProcess.h"

namespace zuv::testing {

class XvfbServer {
  public:
    explicit XvfbServer(const std::string& screen) {
        if (!std::filesystem::exists(kProgram)) return;
        // Xvfb writes its display number to the -displayfd descriptor once it accepts clients.
        process_ = std::make_unique<RuntimeProcess>(
            kProgram,
            std::vector<std::string>{"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"},
            std::map<std::string, std::optional<std::string>>{});
        if (!process_->waitForOutput("\n", std::chrono::seconds(20))) return;
        const std::string out = process_->output();
        display_ = ":" + out.substr(0, out.find('\n'));
    }

    [[nodiscard]] bool isRunning() const { return !display_.empty(); }
    [[nodiscard]] const std::string& display() const { return display_; }

  private:
    static constexpr const char* kProgram = "/usr/bin/Xvfb";
    std::unique_ptr<RuntimeProcess> process_;
    std::string display_;
};

}  // namespace zuv::testing
