#include "platform/views/host/HostPainter.h"

#include "platform/views/paint/ViewPainter.h"

namespace zuv::platform::views {

void HostPainter::paint(QPainter& painter, const PlacedView& root,
                        const PresentationMap* presentations) {
    ViewPainter::paint(painter, root, presentations);
}

}  // namespace zuv::platform::views
