#include "app/services/CameraService.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QImageWriter>

#include "utils/DebugPrint.h"

namespace zuv {
namespace {

using platform::CapturePosition;

constexpr int kFrameQuality = 70;

CameraDevice describe(const platform::CaptureDevice& device) {
    const char* position = device.position == CapturePosition::Front  ? "front"
                           : device.position == CapturePosition::Back ? "back"
                                                                      : "external";
    return {device.id, device.name, position, device.position != CapturePosition::Unspecified};
}

// The encoded bytes; empty when the image cannot be written.
std::vector<std::uint8_t> encode(const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0) writer.setQuality(quality);
    if (image.isNull() || !writer.write(image)) return {};
    return {bytes.begin(), bytes.end()};
}

// Only `success`, and `isStreaming` when given.
ServiceResponseData outcome(bool success, std::optional<bool> isStreaming = std::nullopt) {
    ServiceResponseData data;
    data.success = success;
    data.isStreaming = isStreaming;
    return data;
}

}  // namespace

CameraService::CameraService(std::unique_ptr<platform::CaptureBackend> backend,
                             std::filesystem::path devRoot, platform::MainQueue& mainQueue,
                             std::ostream& out)
    : backend_(std::move(backend)),
      access_(std::move(devRoot)),
      mainQueue_(mainQueue),
      out_(out),
      sessionQueue_("zuv.camera.session", platform::QueuePriority::userInitiated) {}

CameraService::~CameraService() {
    sessionQueue_.sync([this] { stopStreamInternal(); });
}

std::span<const CameraService::Action> CameraService::actions() {
    static constexpr Action kActions[] = {
        {"listDevices", &CameraService::handleListDevices},
        {"capturePhoto", &CameraService::handleCapturePhoto},
        {"startStream", &CameraService::handleStartStream},
        {"stopStream", &CameraService::handleStopStream},
    };
    return kActions;
}

void CameraService::handle(const ServicePayload& payload,
                           const ServiceResponseSender& sendResponse) {
    if (!runAction(*this, actions(), payload.action, payload, sendResponse)) {
        debugPrintTo(out_, "Unknown camera action:", payload.action);
    }
}

void CameraService::handleDriverDisconnected() {
    sessionQueue_.async([this] { stopStreamInternal(); });
}

void CameraService::post(const ServiceResponseSender& sendResponse, ServiceResponseData data,
                         const std::string& requestId) {
    mainQueue_.post(
        [sendResponse, response = makeServiceResponse(kName, requestId, std::move(data))] {
            if (sendResponse) sendResponse(response);
        });
}

void CameraService::handleListDevices(const ServicePayload& payload,
                                      const ServiceResponseSender& sendResponse) {
    ServiceResponseData data;
    data.devices.emplace();
    for (const auto& device : backend_->devices()) data.devices->push_back(describe(device));
    sendResponse(makeServiceResponse(kName, payload.requestId, std::move(data)));
}

void CameraService::handleCapturePhoto(const ServicePayload& payload,
                                       const ServiceResponseSender& sendResponse) {
    auto request = std::make_shared<PhotoRequest>(PhotoRequest{
        payload.requestId, serviceParam<std::string>(payload, "format").value_or("jpeg"),
        serviceParam<double>(payload, "quality").value_or(0.9), sendResponse});
    const auto deviceId = serviceParam<std::string>(payload, "deviceId");
    sessionQueue_.async([this, request, deviceId] {
        // A stream already running on that camera takes the photo: the device
        // opens only once.
        const bool streamHasIt = isStreaming_ && captureSession_ && currentDevice_ &&
                                 (!deviceId || *deviceId == currentDevice_->id);
        if (!streamHasIt && !setupCaptureSession(deviceId, false)) {
            post(request->sendResponse, outcome(false), request->requestId);
            return;
        }
        // Each capture answers its own request, once; one cut short by a newer
        // capture or a closed camera answers a failure.
        captureSession_->capturePhoto(
            [this, request](const QImage& photo, const std::string& error) {
                photoDelivered(request, photo, error);
            });
    });
}

void CameraService::photoDelivered(const std::shared_ptr<PhotoRequest>& request,
                                   const QImage& photo, const std::string& error) {
    if (photo.isNull()) {
        debugPrintTo(out_, "Photo capture error: " + error);
        post(request->sendResponse, outcome(false), request->requestId);
        return;
    }
    mainQueue_.post([request, photo] {
        ServiceResponseData data;
        data.success = true;
        const bool png = request->format == "png";
        // Qt's scale is 0…100; a quality outside 0…1 is clamped, never passed on.
        const int quality =
            png ? -1 : int(std::lround(std::clamp(request->quality, 0.0, 1.0) * 100));
        auto bytes = encode(photo, png ? "png" : "jpeg", quality);
        if (!bytes.empty()) data.imageData = std::move(bytes);
        data.imageWidth = photo.width();
        data.imageHeight = photo.height();
        data.imageFormat = request->format;
        if (request->sendResponse) {
            request->sendResponse(makeServiceResponse(kName, request->requestId, std::move(data)));
        }
    });
}

void CameraService::handleStartStream(const ServicePayload& payload,
                                      const ServiceResponseSender& sendResponse) {
    const auto deviceId = serviceParam<std::string>(payload, "deviceId");
    const auto fps = serviceParam<std::int64_t>(payload, "fps").value_or(30);
    sessionQueue_.async([this, deviceId, fps, sendResponse, requestId = payload.requestId] {
        stopStreamInternal();
        if (!setupCaptureSession(deviceId, true)) {
            post(sendResponse, outcome(false, false), requestId);
            return;
        }
        streamFPS_ = fps;
        isStreaming_ = true;
        streamSendResponse_ = sendResponse;
        streamRequestId_ = requestId;
        lastFrameTime_ = {};
        post(sendResponse, outcome(true, true), requestId);
    });
}

void CameraService::handleStopStream(const ServicePayload& payload,
                                     const ServiceResponseSender& sendResponse) {
    sessionQueue_.async([this, requestId = payload.requestId, sendResponse] {
        stopStreamInternal();
        post(sendResponse, outcome(true, false), requestId);
    });
}

void CameraService::stopStreamInternal() {
    isStreaming_ = false;
    streamSendResponse_ = nullptr;
    streamRequestId_.reset();
    captureSession_.reset();
    currentDevice_.reset();
}

bool CameraService::setupCaptureSession(const std::optional<std::string>& deviceId,
                                        bool forStreaming) {
    if (access_.access(platform::CaptureDeviceKind::Camera) == platform::DeviceAccess::Denied) {
        debugPrintTo(out_, "Camera access denied");
        return false;
    }
    std::optional<platform::CaptureDevice> device;
    if (deviceId) {
        for (auto& candidate : backend_->devices()) {
            if (candidate.id == *deviceId) device = std::move(candidate);
        }
    } else {
        device = backend_->defaultDevice();
    }
    if (!device) {
        debugPrintTo(out_, "No camera device found");
        return false;
    }
    // The earlier session lets go of its camera first: a device opens only once.
    captureSession_.reset();
    currentDevice_.reset();
    platform::CaptureBackend::FrameHandler onFrame;
    if (forStreaming) onFrame = [this](const platform::FrameSource& frame) { offerFrame(frame); };
    auto opened = backend_->open(*device, std::move(onFrame));
    if (auto* error = std::get_if<std::string>(&opened)) {
        debugPrintTo(out_, "Error creating camera input: " + *error);
        return false;
    }
    captureSession_ = std::move(std::get<std::unique_ptr<platform::CaptureSession>>(opened));
    currentDevice_ = std::move(device);
    return true;
}

void CameraService::offerFrame(const platform::FrameSource& frame) {
    // Late frames are dropped while one still waits for the queue.
    if (frameWaiting_.exchange(true)) return;
    sessionQueue_.async([this, frame] {
        frameWaiting_ = false;
        takeFrame(frame);
    });
}

void CameraService::takeFrame(const platform::FrameSource& frame) {
    if (!isStreaming_ || !streamSendResponse_) return;
    // A rate of 0 sends nothing; so does a negative one, which would
    // otherwise let every captured frame through.
    if (streamFPS_ <= 0) return;
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<double> interval(1.0 / double(streamFPS_));
    if (now - lastFrameTime_ < interval) return;
    // The slot is used up even when the frame then fails to convert.
    lastFrameTime_ = now;
    const QImage image = frame();
    auto bytes = encode(image, "jpeg", kFrameQuality);
    if (bytes.empty()) return;
    ServiceResponseData data;
    data.imageData = std::move(bytes);
    data.imageWidth = image.width();
    data.imageHeight = image.height();
    data.imageFormat = "jpeg";
    data.isStreamFrame = true;
    post(streamSendResponse_, std::move(data), streamRequestId_.value_or(""));
}

}  // namespace zuv
