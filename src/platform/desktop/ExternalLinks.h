#pragma once

// Addresses handed to the desktop (its browser, mail program, …) and the
// share menu, which offers texts to the clipboard.

#include <string>
#include <vector>

namespace zuv::platform {

// Whether `text` is a well-formed address; empty text is not.
bool parsesAsAddress(const std::string& text);

// Opens the address with the desktop's handler for its scheme. Addresses
// without a scheme and local files are refused (a click on a link must not
// start a program that happens to lie on disk); false when refused or failed.
bool openAddress(const std::string& text);

// A menu at the pointer whose "Copy" puts the items on the clipboard as plain
// text, one per line; with no items "Copy" is disabled.
void showShareMenu(std::vector<std::string> items);

}  // namespace zuv::platform
