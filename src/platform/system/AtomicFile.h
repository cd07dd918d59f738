#pragma once

// Whole-file replacement that readers never see half done: the content goes
// to a temporary file beside the target, which is then renamed over it.

#include <sys/types.h>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace zuv::platform {

// Creates missing parent folders (mode 0700). Returns the first failure.
std::error_code writeFileAtomically(const std::filesystem::path& file, std::string_view content,
                                    mode_t mode);

}  // namespace zuv::platform
