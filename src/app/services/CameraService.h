#pragma once

// The "camera" service: the device list, one photo as PNG or JPEG, and a
// stream of JPEG frames at a paced rate answered to the request that started
// it. Capture work runs on one serial queue; every answer but the device list
// is posted to the main queue and sent from there.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "app/services/ServiceConventions.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/dispatch/SerialQueue.h"
#include "platform/system/CaptureDeviceAccess.h"
// Qt last
#include "platform/system/CaptureBackend.h"

namespace zuv {

class CameraService {
  public:
    static constexpr std::string_view kName = "camera";

    // `devRoot` holds the video nodes whose access is the camera permission.
    CameraService(std::unique_ptr<platform::CaptureBackend> backend, std::filesystem::path devRoot,
                  platform::MainQueue& mainQueue, std::ostream& out = std::cout);
    // Stops any capture and waits for the queue.
    ~CameraService();

    CameraService(const CameraService&) = delete;
    CameraService& operator=(const CameraService&) = delete;

    // Main thread.
    void handle(const ServicePayload& payload, const ServiceResponseSender& sendResponse);
    // The driver went away: a running stream has nobody to answer any more.
    void handleDriverDisconnected();

  private:
    struct PhotoRequest {
        std::string requestId;
        std::string format;
        double quality = 0.9;
        ServiceResponseSender sendResponse;
    };

    using Action = ServiceAction<CameraService>;
    static std::span<const Action> actions();

    void handleListDevices(const ServicePayload& payload,
                           const ServiceResponseSender& sendResponse);
    void handleCapturePhoto(const ServicePayload& payload,
                            const ServiceResponseSender& sendResponse);
    void handleStartStream(const ServicePayload& payload,
                           const ServiceResponseSender& sendResponse);
    void handleStopStream(const ServicePayload& payload, const ServiceResponseSender& sendResponse);

    // Session queue.
    void stopStreamInternal();
    bool setupCaptureSession(const std::optional<std::string>& deviceId, bool forStreaming);
    void takeFrame(const platform::FrameSource& frame);
    void photoDelivered(const std::shared_ptr<PhotoRequest>& request, const QImage& photo,
                        const std::string& error);

    // Hands one frame to the session queue unless one is still waiting there.
    void offerFrame(const platform::FrameSource& frame);
    void post(const ServiceResponseSender& sendResponse, ServiceResponseData data,
              const std::string& requestId);

    std::unique_ptr<platform::CaptureBackend> backend_;
    platform::CaptureDeviceAccess access_;
    platform::MainQueue& mainQueue_;
    std::ostream& out_;

    // Session-queue state.
    std::unique_ptr<platform::CaptureSession> captureSession_;
    std::optional<platform::CaptureDevice> currentDevice_;
    bool isStreaming_ = false;
    std::int64_t streamFPS_ = 30;
    std::chrono::steady_clock::time_point lastFrameTime_{};
    ServiceResponseSender streamSendResponse_;
    std::optional<std::string> streamRequestId_;

    std::atomic<bool> frameWaiting_ = false;
    platform::SerialQueue sessionQueue_;  // last: it ends first
};

}  // namespace zuv
