#include "ui/rendering/natives/canvas/CanvasGestures.h"

#include "ui/rendering/components/NumberText.h"

namespace zuv::ui::canvas {

std::string gestureText(std::string_view prefix, QPointF at) {
    return std::string(prefix) + numberText(at.x()) + "," + numberText(at.y());
}

}  // namespace zuv::ui::canvas
