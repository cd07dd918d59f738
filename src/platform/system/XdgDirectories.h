#pragma once

#include <filesystem>

namespace zuv::platform {

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::filesystem::path xdgConfigHome();

// $XDG_STATE_HOME when it is an absolute path, else ~/.local/state.
std::filesystem::path xdgStateHome();

}  // namespace zuv::platform
