#include "kit/host/HostPainter.h"

#include "kit/paint/ViewPainter.h"

namespace zuv::platform::views {

void HostPainter::paint(QPainter& painter, const PlacedView& root,
                        const PresentationMap* presentations, double time) {
    ViewPainter::paint(painter, root, presentations, time);
}

}  // namespace zuv::platform::views
