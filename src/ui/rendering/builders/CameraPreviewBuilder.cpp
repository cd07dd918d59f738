// "CameraPreview": the live picture of the node's camera (the default one
// without a device id).

#include "ui/rendering/Builders.h"
#include "ui/rendering/natives/camera/CameraPreviewNative.h"

namespace zuv::ui {

kit::View build::cameraPreview(const DynamicView& source) {
    const std::string* deviceId = source.node().props->deviceId();
    kit::NativeContent content;
    content.model = cameraPreviewModel(deviceId ? std::optional(*deviceId) : std::nullopt);
    return kit::native(kit::ViewKind::CameraPreview, std::move(content));
}

}  // namespace zuv::ui
