#pragma once

// User defaults: one typed JSON file per suite,
// <configHome>/zuv/userdefaults/<suite>.json, holding an object of key →
// value. JSON keeps the kinds apart (true stays a boolean, 2 an integer, 2.0 a
// float), which the services read back.
//
// A store reads its file when made and writes it whole on every change; it is
// not shared between threads (the user-defaults queue owns its use).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

namespace zuv::platform {

class DefaultsStore {
  public:
    // `suiteName` must not be empty; it is made file-safe before it names the file.
    DefaultsStore(const std::filesystem::path& configHome, std::string_view suiteName);

    [[nodiscard]] std::optional<nlohmann::json> value(const std::string& key) const;
    [[nodiscard]] bool contains(const std::string& key) const;
    [[nodiscard]] std::vector<std::string> keys() const;

    // A value with a null anywhere in it is refused (invalid_argument) and
    // nothing changes; see isStorable.
    std::error_code set(const std::string& key, nlohmann::json value);
    std::error_code remove(const std::string& key);
    // Removes the whole suite.
    std::error_code clear();

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

  private:
    std::error_code save() const;

    std::filesystem::path file_;
    nlohmann::json values_;  // always an object
};

// JSON text as the stores accept it: any value at the top level, nesting no
// deeper than the socket's own limit. Nothing for anything else.
std::optional<nlohmann::json> parseBoundedJson(std::string_view text);

// Whether the value can be stored: no null anywhere in it.
bool isStorable(const nlohmann::json& value);

}  // namespace zuv::platform
