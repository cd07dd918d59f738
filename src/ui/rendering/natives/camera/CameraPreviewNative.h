#pragma once

// A "CameraPreview" node in the view kit: the model carries the device id;
// the live session the host keeps while the node stays in its place.

#include <memory>
#include <optional>
#include <string>

#include "kit/LiveNative.h"

namespace zuv::ui {

std::shared_ptr<const kit::NativeModel> cameraPreviewModel(std::optional<std::string> deviceId);

}  // namespace zuv::ui
