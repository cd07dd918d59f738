#include "utils/SecretNodes.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace zuv::SecretNodes {
namespace {

// Counted, so two live secure fields under one id stay secret until both go.
struct Registry {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> counts;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

void mark(const std::string& nodeId) {
    auto& r = registry();
    const std::lock_guard lock(r.mutex);
    ++r.counts[nodeId];
}

void unmark(const std::string& nodeId) {
    auto& r = registry();
    const std::lock_guard lock(r.mutex);
    const auto found = r.counts.find(nodeId);
    if (found != r.counts.end() && --found->second <= 0) r.counts.erase(found);
}

bool contains(const std::string& nodeId) {
    auto& r = registry();
    const std::lock_guard lock(r.mutex);
    return r.counts.contains(nodeId);
}

std::string loggableEvent(const std::string& nodeId, std::string_view event) {
    if (contains(nodeId)) return std::string(event.substr(0, event.find(':'))) + ":<redacted>";
    constexpr std::string_view kClipboard = "clipboard:";
    if (event.starts_with(kClipboard)) {
        return std::string(kClipboard) + loggableClipboardText(event.substr(kClipboard.size()));
    }
    return std::string(event);
}

std::string loggableClipboardText(std::string_view text) {
    // Characters are counted as UTF-8 sequences: every byte but a continuation byte.
    const auto characters =
        std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xc0) != 0x80; });
    return "<" + std::to_string(characters) + " characters>";
}

}  // namespace zuv::SecretNodes
