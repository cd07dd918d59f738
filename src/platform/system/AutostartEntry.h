#pragma once

// Launch at login through an XDG autostart entry:
// <configHome>/autostart/<id>.desktop starts the executable when the user
// logs in, unless the entry says Hidden=true.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace zuv::platform {

// The login item's state, numbered as the launch-at-login service reports it.
enum class LoginItemStatus { NotRegistered = 0, Enabled = 1 };

class AutostartEntry {
  public:
    // `fileStem` names the entry file (made file-safe); `command` is the
    // executable and its arguments, written to Exec= with desktop-entry quoting.
    AutostartEntry(std::filesystem::path configHome, const std::string& fileStem,
                   std::string displayName, std::vector<std::string> command);

    [[nodiscard]] LoginItemStatus status() const;
    // Each returns the failure, or an empty code once the entry is as asked.
    std::error_code enable() const;
    std::error_code disable() const;

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    std::string displayName_;
    std::vector<std::string> command_;
};

// The Exec= value for a command: each argument quoted when it holds a
// reserved character, "%" doubled, then the string escapes of the format.
std::string desktopExecValue(const std::vector<std::string>& command);

}  // namespace zuv::platform
