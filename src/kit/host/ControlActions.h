#pragma once

// What a click does to the controls the host paints itself: each kind's
// control says (toggles flip, sliders follow the pointer, pickers choose, …).
// A control changes and reports only when its value really changes, and a
// disabled one does nothing.

#include <QPointF>
#include <functional>
#include <vector>

#include "kit/host/StateFolding.h"
#include "kit/input/HitPath.h"

namespace zuv::kit {

struct ControlDrag {
    LiveNode* node = nullptr;
    QPointF shift;  // from host coordinates to the node's own
    // Any other press that follows the pointer (a table column's edge or
    // header), and what its release does.
    std::function<void(QPointF hostPoint)> follow;
    std::function<void(QPointF hostPoint)> release;
};

// Acts on the deepest control or tap handler on `path`; a press on a slider
// starts a drag that `dragControl` continues.
ControlDrag pressControl(const HitPath& path, const LiveIndex& index, QPointF hostPoint,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void dragControl(const ControlDrag& drag, QPointF hostPoint);

}  // namespace zuv::kit
