#include "kit/host/ControlActions.h"

#include "kit/host/KindHosting.h"

namespace zuv::kit {

ControlDrag pressControl(const HitPath& path, const LiveIndex& index, QPointF hostPoint,
                         Qt::KeyboardModifiers modifiers) {
    ControlDrag drag;
    for (std::size_t i = path.views().size(); i-- > 0;) {
        const PlacedView& placed = *path.views()[i];
        const KindHosting* hosting = hostingOf(placed.kind());
        if (!hosting || !hosting->press) continue;
        // Disabled controls and handlers swallow clicks and do nothing.
        if (placed.environment->disabled && !hosting->pressedWhenDisabled) return {};
        const auto found = index.find(&placed.data());
        LiveNode* node = found == index.end() ? nullptr : found->second;
        const QPointF point = path.points()[i];
        const QPointF shift = point - hostPoint;
        // The node may be gone once a press has reported: stop right there.
        switch (
            hosting->press({node, placed, point, shift, modifiers, drag.follow, drag.release})) {
            case PressOutcome::Passed:
                continue;
            case PressOutcome::Taken:
                return drag;
            case PressOutcome::Dragging:
                drag.node = node;
                drag.shift = shift;
                return drag;
        }
    }
    return {};
}

void dragControl(const ControlDrag& drag, QPointF hostPoint) {
    LiveNode& node = *drag.node;
    if (!node.placed || node.placed->environment->disabled) return;
    if (const KindHosting* hosting = hostingOf(node.kind); hosting && hosting->drag) {
        hosting->drag(node, hostPoint + drag.shift);
    }
}

}  // namespace zuv::kit
