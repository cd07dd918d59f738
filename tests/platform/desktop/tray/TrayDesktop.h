#pragma once

// What the desktop tray tests share: the probe program (tests/support/
// TrayProbe.cpp) run on a private display or bus, the lines it prints read
// back as rectangles, and the helper programs run with an environment of
// their own (through env, never a shell).

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/RuntimeProcess.h"

#include <QRect>

namespace zuv::testing {

inline bool installed(const std::string& path) {
    return std::filesystem::exists(path);
}

// The last rectangle printed as "<label> X Y W H" (a label may also sit in
// the middle of a line: "opened ... screen X Y W H").
inline std::optional<QRect> lastRect(const std::string& output, const std::string& label) {
    const auto at = output.rfind(label + " ");
    if (at == std::string::npos) return std::nullopt;
    std::istringstream in(output.substr(at + label.size() + 1));
    int x = 0, y = 0, w = 0, h = 0;
    if (!(in >> x >> y >> w >> h)) return std::nullopt;
    return QRect(x, y, w, h);
}

// Runs `argv` to its end with `environment` ("NAME=value") set over ours.
inline ProgramResult runWith(const std::vector<std::string>& environment,
                             const std::vector<std::string>& argv) {
    std::vector<std::string> all{"env"};
    all.insert(all.end(), environment.begin(), environment.end());
    all.insert(all.end(), argv.begin(), argv.end());
    return runProgram(all);
}

// The probe on the platform and buses the environment names. It always gets
// a session bus: a bus address that leads nowhere keeps it off the one the
// tests run on.
class TrayProbeProcess {
  public:
    explicit TrayProbeProcess(std::map<std::string, std::optional<std::string>> environment) {
        environment.try_emplace("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zuv-no-bus");
        process_ = std::make_unique<RuntimeProcess>(ZUV_TRAY_PROBE, std::vector<std::string>{},
                                                    environment);
    }

    RuntimeProcess& operator*() { return *process_; }
    RuntimeProcess* operator->() { return process_.get(); }

  private:
    std::unique_ptr<RuntimeProcess> process_;
};

}  // namespace zuv::testing
