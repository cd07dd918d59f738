#pragma once

// Bounded downloads over http(s) on the main thread's event loop: the caller
// is answered later, never through a nested loop, so messages handled in the
// meantime keep their order. The network stack is made on first use.

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zuv::platform {

struct FetchLimits {
    std::chrono::milliseconds timeout{10'000};
    std::size_t maxBytes = 20 * 1024 * 1024;
};

struct FetchResult {
    std::optional<std::string> data;  // absent on failure
    std::string error;                // why, when it failed
};

// The last path component of an http(s) address, or nothing when the text is
// not a valid address with a host.
std::optional<std::string> lastPathComponentOf(std::string_view address);

// Answers `done` once, on the main thread. Needs an application object.
void fetch(const std::string& address, FetchLimits limits, std::function<void(FetchResult)> done);

}  // namespace zuv::platform
