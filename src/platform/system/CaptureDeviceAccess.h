#pragma once

// Camera and microphone permission as Linux grants it: through access to the
// device nodes (logind hands the active session's user an ACL on them).
// Cameras are <dev>/video*, microphones the ALSA capture nodes
// <dev>/snd/pcmC*D*c.

#include <filesystem>

namespace zuv::platform {

enum class DeviceAccess {
    NoDevice,  // nothing to ask for yet
    Granted,   // at least one node can be opened for reading and writing
    Denied,    // nodes exist, none of them for us
};

enum class CaptureDeviceKind { Camera, Microphone };

class CaptureDeviceAccess {
  public:
    explicit CaptureDeviceAccess(std::filesystem::path devRoot);

    [[nodiscard]] DeviceAccess access(CaptureDeviceKind kind) const;

  private:
    std::filesystem::path devRoot_;
};

}  // namespace zuv::platform
