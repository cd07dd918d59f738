// The canvas: a fixed-size surface that paints the node's drawing commands.

#include <algorithm>
#include <cmath>
#include <memory>

#include "ui/rendering/Builders.h"
#include "ui/rendering/natives/canvas/CanvasColors.h"
#include "ui/rendering/natives/canvas/CanvasModel.h"

namespace zuv::ui {

namespace {

constexpr double kDefaultSide = 100;

// A side that is not a number takes the default; a negative one is empty.
double sideOf(const double* value) {
    if (!value || !std::isfinite(*value)) return kDefaultSide;
    return std::max(0.0, *value);
}

}  // namespace

kit::View build::canvas(const DynamicView& source) {
    const view::Props& props = *source.node().props;
    const double width = sideOf(props.canvasWidth());
    const double height = sideOf(props.canvasHeight());
    std::optional<QColor> background;
    if (props.backgroundColor()) background = canvas::hexColor(*props.backgroundColor());
    kit::NativeContent content;
    content.idealSize = QSizeF(width, height);
    auto model = std::make_shared<const canvas::CanvasModel>(canvas::CanvasModel::Settings{
        props.commands() ? *props.commands() : std::vector<view::DrawCommand>{}, background,
        props.canvasGestures() ? *props.canvasGestures() : false, source.node().id,
        source.onEvent()});
    // A host paints through the live half; a still picture through the drawing.
    content.drawing = std::make_shared<canvas::CanvasDrawing>(model);
    content.model = std::move(model);
    return kit::native(kit::ViewKind::Canvas, std::move(content)).frame(width, height);
}

}  // namespace zuv::ui
