#pragma once

// The browser profile every web view shares, set up once with safe defaults:
// downloads cancelled, unknown schemes never handed to other programs, local
// pages kept from remote addresses, script-opened windows off.

class QWebEngineProfile;

namespace zuv::ui::engine {

QWebEngineProfile& safeProfile();

}  // namespace zuv::ui::engine
