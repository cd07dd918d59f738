#include "platform/views/Host/HostPainter.h"

#include "platform/views/Paint/ViewPainter.h"

namespace zuv::platform::views {

void HostPainter::paint(QPainter& painter, const PlacedView& root,
                        const PresentationMap* presentations) {
    ViewPainter::paint(painter, root, presentations);
}

}  // namespace zuv::platform::views
