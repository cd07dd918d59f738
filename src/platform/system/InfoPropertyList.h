#pragma once

// An application bundle's information property list (Contents/Info.plist,
// XML form): the texts and booleans of its top-level dictionary.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace zuv::platform {

class InfoPropertyList {
  public:
    // Nothing when the file is missing or not an XML property list.
    static std::optional<InfoPropertyList> read(const std::filesystem::path& file);

    // The value when the key holds that kind, else nothing.
    [[nodiscard]] std::optional<std::string> text(const std::string& key) const;
    [[nodiscard]] std::optional<bool> boolean(const std::string& key) const;

  private:
    std::map<std::string, std::variant<std::string, bool>> values_;
};

}  // namespace zuv::platform
