#include "platform/system/CaptureDeviceAccess.h"

#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <system_error>

namespace zuv::platform {
namespace {

namespace fs = std::filesystem;

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// video0, video12, …
bool isCameraNode(std::string_view name) {
    return name.starts_with("video") && isDigits(name.substr(5));
}

// pcmC<card>D<device>c: the capture side of an ALSA PCM device.
bool isMicrophoneNode(std::string_view name) {
    if (!name.starts_with("pcmC") || !name.ends_with('c')) return false;
    const auto body = name.substr(4, name.size() - 5);
    const auto device = body.find('D');
    return device != std::string_view::npos && isDigits(body.substr(0, device)) &&
           isDigits(body.substr(device + 1));
}

}  // namespace

CaptureDeviceAccess::CaptureDeviceAccess(fs::path devRoot) : devRoot_(std::move(devRoot)) {}

DeviceAccess CaptureDeviceAccess::access(CaptureDeviceKind kind) const {
    const bool camera = kind == CaptureDeviceKind::Camera;
    const fs::path folder = camera ? devRoot_ : devRoot_ / "snd";
    bool found = false;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!(camera ? isCameraNode(name) : isMicrophoneNode(name))) continue;
        found = true;
        if (::access(entry.path().c_str(), R_OK | W_OK) == 0) return DeviceAccess::Granted;
    }
    return found ? DeviceAccess::Denied : DeviceAccess::NoDevice;
}

}  // namespace zuv::platform
