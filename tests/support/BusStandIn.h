#pragma once

// A Python program standing in for a desktop service on a D-Bus bus: its
// script is written into a folder and run against the bus whose address it
// is given; it prints a line once it owns its name.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/PythonRunner.h"
#include "support/RuntimeProcess.h"

namespace zuv::testing {

class BusStandIn {
  public:
    // `busVariable` names the bus as the script reads it
    // ("DBUS_SESSION_BUS_ADDRESS" or "DBUS_SYSTEM_BUS_ADDRESS").
    BusStandIn(const std::filesystem::path& folder, std::string_view fileName,
               std::string_view script, std::vector<std::string> arguments,
               const std::string& busVariable, const std::string& busAddress) {
        const auto path = folder / fileName;
        std::ofstream(path) << script;
        arguments.insert(arguments.begin(), path.string());
        process_ = std::make_unique<RuntimeProcess>(
            pythonPath(), arguments,
            std::map<std::string, std::optional<std::string>>{{busVariable, busAddress}});
    }

    RuntimeProcess& operator*() { return *process_; }
    RuntimeProcess* operator->() { return process_.get(); }

  protected:
    [[nodiscard]] bool waitForLine(const std::string& line) {
        return process_->waitForOutput(line + "\n");
    }

  private:
    std::unique_ptr<RuntimeProcess> process_;
};

}  // namespace zuv::testing
