#pragma once

// Where camera previews find their cameras: the capture backend and the
// device folder whose nodes' access is the camera permission. The running
// program uses the media stack's cameras and /dev, made with the first
// preview; tests install their own.

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/system/CaptureBackend.h"

namespace zuv::ui {

struct CameraPreviewSetup {
    std::shared_ptr<platform::CaptureBackend> backend;
    std::filesystem::path devRoot;
};

// Main thread.
const CameraPreviewSetup& cameraPreviewSetup();
// None goes back to the running program's setup.
void installCameraPreviewSetup(std::optional<CameraPreviewSetup> setup);

}  // namespace zuv::ui
