#pragma once

// An address from a driver's text, parsed strictly: empty or malformed text
// (spaces, stray characters, a broken host) gives none.

#include <optional>
#include <string>

#include <QUrl>

namespace zuv::ui {

std::optional<QUrl> addressOf(const std::string& text);

}  // namespace zuv::ui
