#include "platform/system/SystemUptime.h"

#include <charconv>
#include <string>

#include "platform/system/AttributeFile.h"

namespace zuv::platform {

SystemUptime::SystemUptime(std::filesystem::path procRoot)
    : uptimeFile_(std::move(procRoot) / "uptime") {}

std::optional<double> SystemUptime::seconds() const {
    // "<uptime> <idle time>", both in seconds.
    const auto text = readAttribute(uptimeFile_);
    if (!text) return std::nullopt;
    double value = 0;
    const auto [ptr, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || ptr == text->data()) return std::nullopt;
    return value;
}

}  // namespace zuv::platform
