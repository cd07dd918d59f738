#include "platform/system/SystemUptime.h"

#include <time.h>

#include <charconv>
#include <string>

#include "platform/system/AttributeFile.h"

namespace zuv::platform {

SystemUptime::SystemUptime(std::filesystem::path procRoot)
    : uptimeFile_(std::move(procRoot) / "uptime") {}

namespace {

double bootClockSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

}  // namespace

double SystemUptime::seconds() const {
    // "<uptime> <idle time>", both in seconds.
    const auto text = readAttribute(uptimeFile_);
    if (!text) return bootClockSeconds();
    double value = 0;
    const auto [ptr, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || ptr == text->data()) return bootClockSeconds();
    return value;
}

}  // namespace zuv::platform
