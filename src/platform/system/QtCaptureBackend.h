#pragma once

// Cameras through QtMultimedia. Its objects live on one thread of their own
// with an event loop; callers on any other thread wait for it, and it never
// waits for them. Nothing of QtMultimedia exists until the first call.

#include <memory>

#include "platform/system/CaptureBackend.h"

class QObject;
class QThread;

namespace zuv::platform {

class QtCaptureBackend : public CaptureBackend {
  public:
    QtCaptureBackend();
    ~QtCaptureBackend() override;

    std::vector<CaptureDevice> devices() override;
    std::optional<CaptureDevice> defaultDevice() override;
    Opened open(const CaptureDevice& device, FrameHandler onFrame) override;

  private:
    std::unique_ptr<QThread> thread_;
    // Lives on thread_: the context every job there runs in.
    std::unique_ptr<QObject> home_;
};

// The backend of the running program; picks the ffmpeg media backend unless
// QT_MEDIA_BACKEND is set. Call it on the main thread.
std::unique_ptr<CaptureBackend> makeQtCaptureBackend();

}  // namespace zuv::platform
