#pragma once

// What a picked file reports about itself: its size, its type and its tags
// (the "user.xdg.tags" extended attribute, a comma-separated list).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zuv::platform {

struct FileFacts {
    std::int64_t size = 0;            // 0 when the item cannot be examined
    std::optional<std::string> type;  // MIME type name; absent when unreadable
    std::vector<std::string> tags;    // empty when none or unreadable
};

[[nodiscard]] FileFacts fileFacts(const std::string& path);

// The MIME type of files with this extension ("png" → "image/png");
// absent when the extension names no type.
[[nodiscard]] std::optional<std::string> mimeTypeForExtension(const std::string& extension);
// The canonical name of a known MIME type or alias; absent when unknown.
[[nodiscard]] std::optional<std::string> knownMimeType(const std::string& name);

// "a,b,,c" → a, b, c.
[[nodiscard]] std::vector<std::string> splitTagList(const std::string& list);

}  // namespace zuv::platform
