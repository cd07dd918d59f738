#pragma once

// The live picture of one camera preview. Each set-up stops the running
// capture, remembers the device id (so a failed set-up is not retried for
// the same id), checks the camera permission, picks the device (the given
// id exactly, else the default camera) and opens it on a worker thread; the
// picture or a message ("[CameraPreview] " lines on `out`) takes the view.
// Destroying the session stops the capture. Main thread only.

#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "ui/rendering/natives/camera/CameraPreviewSetup.h"

#include <QImage>
#include <QRectF>

class QPainter;

namespace zuv::ui {

class CameraPreviewSession {
  public:
    enum class State { Idle, Opening, Running, Message };

    // `repaint` runs on the main thread when a new frame or message is there.
    CameraPreviewSession(CameraPreviewSetup setup, std::function<void()> repaint,
                         std::ostream& out = std::cout);
    ~CameraPreviewSession();

    CameraPreviewSession(const CameraPreviewSession&) = delete;
    CameraPreviewSession& operator=(const CameraPreviewSession&) = delete;

    // Sets up for `deviceId` (none: the default camera) the first time and
    // whenever it differs from the last set-up's id.
    void show(const std::optional<std::string>& deviceId);

    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] const std::string& message() const { return message_; }
    [[nodiscard]] QImage frame() const;

    // The newest frame filling `rect` (cropped to keep its proportions), or
    // the message centred in it.
    void paint(QPainter& painter, const QRectF& rect) const;

  private:
    struct Link;

    void setUp(const std::optional<std::string>& deviceId);
    void open(const platform::CaptureDevice& device);
    void showError(const std::string& message);

    CameraPreviewSetup setup_;
    std::ostream& out_;
    std::shared_ptr<Link> link_;  // what frames and the opening worker reach
    std::unique_ptr<platform::CaptureSession> session_;
    bool setUpOnce_ = false;
    std::optional<std::string> currentDeviceId_;
    State state_ = State::Idle;
    std::string message_;
};

}  // namespace zuv::ui
