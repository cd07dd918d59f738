#pragma once

// sysfs and procfs hold one short value per file; these read one such value.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zuv::platform {

// The file's text without trailing whitespace, or nothing when it cannot be read.
std::optional<std::string> readAttribute(const std::filesystem::path& file);

// A decimal integer (leading and trailing whitespace allowed), or nothing.
std::optional<std::int64_t> readIntegerAttribute(const std::filesystem::path& file);

}  // namespace zuv::platform
