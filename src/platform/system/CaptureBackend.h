#pragma once

// The cameras of the machine as the camera service and the camera preview
// see them: a device list, and sessions that deliver frames and photos. The
// running program uses the QtMultimedia backend; tests use a fake one.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QImage>

namespace zuv::platform {

enum class CapturePosition { Unspecified, Front, Back };

struct CaptureDevice {
    std::string id;  // stable while the device is plugged in
    std::string name;
    CapturePosition position = CapturePosition::Unspecified;

    bool operator==(const CaptureDevice&) const = default;
};

// A frame as delivered; converting it to an image is left to whoever keeps
// it, so frames that are dropped cost nothing.
using FrameSource = std::function<QImage()>;

// One opened, running camera. Destroying it stops the camera; no handler
// runs once the destructor has returned.
class CaptureSession {
  public:
    virtual ~CaptureSession() = default;

    // `done` is called exactly once, on a thread of the backend's choosing:
    // with the photo, or with a null image and the reason (also when the
    // session goes first).
    using PhotoDone = std::function<void(const QImage& photo, const std::string& error)>;
    virtual void capturePhoto(PhotoDone done) = 0;
};

class CaptureBackend {
  public:
    virtual ~CaptureBackend() = default;

    // In the order the system lists them.
    [[nodiscard]] virtual std::vector<CaptureDevice> devices() = 0;
    [[nodiscard]] virtual std::optional<CaptureDevice> defaultDevice() = 0;

    // Called for every frame, on a thread of the backend's choosing.
    using FrameHandler = std::function<void(const FrameSource& frame)>;
    using Opened = std::variant<std::unique_ptr<CaptureSession>, std::string>;
    // A running session on `device` (frames go to `onFrame` when set), or
    // why it cannot be opened.
    virtual Opened open(const CaptureDevice& device, FrameHandler onFrame) = 0;
};

}  // namespace zuv::platform
