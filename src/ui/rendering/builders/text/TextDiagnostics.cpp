#include "ui/rendering/builders/text/TextDiagnostics.h"

#include <iostream>

#include "utils/DebugPrint.h"

namespace zuv::ui {

std::string debugQuoted(const std::string& text) {
    std::string quoted;
    debug_form::appendText(quoted, text);
    // The shared debug form leaves apostrophes alone; this line escapes them.
    std::string line;
    line.reserve(quoted.size());
    for (const char c : quoted) {
        if (c == '\'') line.push_back('\\');
        line.push_back(c);
    }
    return line;
}

std::string plainTextMessage(const std::string* content) {
    return "[TextBuilder] Building plain text: '" + (content ? *content : std::string("(nil)")) +
           "'";
}

std::string segmentedTextMessage(const std::vector<view::AttributedStringItem>& items) {
    std::string list = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) list += ", ";
        list += debugQuoted(items[i].content);
    }
    list += "]";
    return "[TextBuilder] Building attributed text with " + std::to_string(items.size()) +
           " segments: " + list;
}

void writeTextDiagnostic(const std::string& message) {
    plainPrint(debugQuoted(message));
}

}  // namespace zuv::ui
