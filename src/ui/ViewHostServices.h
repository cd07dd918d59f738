#pragma once

// Hands the views what they leave to the desktop: links open with its
// handlers, and secure fields keep their node ids out of the log.

namespace zuv::ui {

void connectViewsToDesktop();

}  // namespace zuv::ui
