#include "kit/host/HostPainter.h"

#include "kit/paint/ViewPainter.h"

namespace zuv::kit {

void HostPainter::paint(QPainter& painter, const PlacedView& root,
                        const PresentationMap* presentations, double time) {
    ViewPainter::paint(painter, root, presentations, time);
}

}  // namespace zuv::kit
