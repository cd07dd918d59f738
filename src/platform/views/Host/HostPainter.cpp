#include "platform/views/Host/HostPainter.h"

#include "platform/views/Paint/ViewPainter.h"

namespace zuv::platform::views {

void HostPainter::paint(QPainter& painter, const PlacedView& root) {
    ViewPainter::paint(painter, root);
}

}  // namespace zuv::platform::views
