#pragma once

// Puts the platform services into the running program: battery,
// connectivity, keychain, launch at login, permissions and screens behind the
// service router, the user-defaults handler behind its route, and the start-up
// login-item registration. Make it after the application object (the buses
// need it).

#include <string>

#include "app/core/AppDelegate.h"

namespace zuv {

// `executablePath` is the running executable's real path: it locates the bundle.
void installPlatformServices(AppFeatures& features, const std::string& executablePath);

}  // namespace zuv
