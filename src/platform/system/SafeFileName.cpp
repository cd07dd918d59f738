#include "platform/system/SafeFileName.h"

namespace zuv::platform {
namespace {

bool isSafe(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

}  // namespace

std::string safeFileStem(std::string_view name) {
    std::string stem(name);
    for (char& c : stem) {
        if (!isSafe(c)) c = '_';
    }
    // "." and ".." name folders, not files.
    if (!stem.empty() && stem.find_first_not_of('.') == std::string::npos) {
        stem.assign(stem.size(), '_');
    }
    return stem;
}

}  // namespace zuv::platform
