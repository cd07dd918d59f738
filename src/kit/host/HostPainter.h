#pragma once

// The one road by which the host paints its laid-out tree; presentation that
// differs from the layout (entering, leaving and crossfading views) joins here.

#include <QPainter>

#include "kit/animation/Presentation.h"
#include "kit/layout/PlacedView.h"

namespace zuv::kit {

class HostPainter {
  public:
    static void paint(QPainter& painter, const PlacedView& root,
                      const PresentationMap* presentations, double time);
};

}  // namespace zuv::kit
