#pragma once

// Markdown with the GitHub extensions (tables, strikethrough, task lists,
// autolinks, tag filter) drawn as a view-kit description in one of three looks:
// "basic" (also for an empty or unknown name), "github" and "docc", compared
// after lowercasing.

#include <string>

#include "kit/Description.h"

namespace zuv::ui {

kit::View markdownView(const std::string& text, const std::string& theme);

}  // namespace zuv::ui
