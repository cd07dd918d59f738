#include "ui/rendering/natives/camera/CameraPreviewSetup.h"

#include "platform/system/QtCaptureBackend.h"

namespace zuv::ui {
namespace {

std::optional<CameraPreviewSetup>& installed() {
    static std::optional<CameraPreviewSetup> setup;
    return setup;
}

}  // namespace

const CameraPreviewSetup& cameraPreviewSetup() {
    auto& setup = installed();
    if (!setup) setup = CameraPreviewSetup{platform::makeQtCaptureBackend(), "/dev"};
    return *setup;
}

void installCameraPreviewSetup(std::optional<CameraPreviewSetup> setup) {
    installed() = std::move(setup);
}

}  // namespace zuv::ui
