#pragma once

// The one road by which the host paints its laid-out tree; presentation that
// differs from the layout (animated values) joins here.

#include <QPainter>

#include "platform/views/Layout/PlacedView.h"

namespace zuv::platform::views {

class HostPainter {
  public:
    static void paint(QPainter& painter, const PlacedView& root);
};

}  // namespace zuv::platform::views
