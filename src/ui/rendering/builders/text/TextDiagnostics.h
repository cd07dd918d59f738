#pragma once

// The line the text builder writes each time it builds: the message in the
// debug-quoted form, in which apostrophes are escaped too; the segments'
// contents appear as a quoted list inside it, so they are quoted twice.

#include <string>
#include <vector>

#include "protocol/ViewNode.h"

namespace zuv::ui {

// "text" with backslashes before `\`, `"` and `'`, control characters escaped.
std::string debugQuoted(const std::string& text);

// The messages, before the whole line is quoted.
std::string plainTextMessage(const std::string* content);
std::string segmentedTextMessage(const std::vector<view::AttributedStringItem>& items);

// Writes the quoted message and a newline to standard output.
void writeTextDiagnostic(const std::string& message);

}  // namespace zuv::ui
