#pragma once

// A "Video" node in the view kit: the model its render carries, and the live
// player the host keeps while the node stays in its place.

#include <memory>

#include "ui/rendering/natives/video/VideoRequest.h"
// Qt last
#include "kit/LiveNative.h"

namespace zuv::ui {

std::shared_ptr<const kit::NativeModel> videoModel(VideoRequest request);

}  // namespace zuv::ui
