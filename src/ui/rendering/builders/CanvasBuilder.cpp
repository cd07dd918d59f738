// The canvas: a fixed-size surface that paints the node's drawing commands.

#include <memory>

#include "ui/rendering/DynamicView.h"
#include "ui/rendering/builders/canvas/CanvasColors.h"
#include "ui/rendering/builders/canvas/CanvasModel.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

constexpr double kDefaultSide = 100;

}  // namespace

views::View DynamicView::buildCanvas() const {
    const view::Props& props = *node().props;
    const double width = props.canvasWidth() ? *props.canvasWidth() : kDefaultSide;
    const double height = props.canvasHeight() ? *props.canvasHeight() : kDefaultSide;
    std::optional<QColor> background;
    if (props.backgroundColor()) background = canvas::hexColor(*props.backgroundColor());
    views::NativeContent content;
    content.idealSize = QSizeF(width, height);
    content.model = std::make_shared<canvas::CanvasModel>(canvas::CanvasModel::Settings{
        props.commands() ? *props.commands() : std::vector<view::DrawCommand>{}, background,
        props.canvasGestures() ? *props.canvasGestures() : false, node().id, onEvent()});
    return views::native(views::ViewKind::Canvas, std::move(content)).frame(width, height);
}

}  // namespace zuv::ui
