#pragma once

// The map as a native view of the kit: an immutable model per render, and a
// live map per place that keeps the camera the user moved, paints, takes the
// allowed gestures and places the annotation views it holds.

#include <memory>
#include <string>

#include "ui/rendering/natives/map/MapContent.h"

#include "kit/LiveNative.h"

namespace zuv::ui::map {

class MapModel final : public kit::NativeModel {
  public:
    explicit MapModel(MapContent content) : content_(std::move(content)) {}

    const MapContent& content() const { return content_; }
    std::unique_ptr<kit::LiveNative> makeLive(const kit::NativeLink& link) const override;
    std::string describe() const override;

  private:
    MapContent content_;
};

}  // namespace zuv::ui::map
