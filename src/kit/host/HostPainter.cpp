#include "platform/views/host/HostPainter.h"

#include "platform/views/paint/ViewPainter.h"

namespace zuv::platform::views {

void HostPainter::paint(QPainter& painter, const PlacedView& root,
                        const PresentationMap* presentations, double time) {
    ViewPainter::paint(painter, root, presentations, time);
}

}  // namespace zuv::platform::views
