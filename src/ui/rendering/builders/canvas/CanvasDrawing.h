#pragma once

// What a canvas node shows: its commands and background, painted afresh on
// every pass.

#include <optional>
#include <string>
#include <vector>

#include "protocol/DrawCommand.h"

#include <QColor>
#include "platform/views/Contents.h"

namespace zuv::ui::canvas {

class CanvasDrawing : public platform::views::NativeDrawing {
  public:
    CanvasDrawing(std::vector<view::DrawCommand> commands, std::optional<QColor> background);

    void paint(QPainter& painter, const QRectF& rect,
               const platform::views::Environment& env) const override;
    std::string describe() const override;

  private:
    std::vector<view::DrawCommand> commands_;
    std::optional<QColor> background_;
};

}  // namespace zuv::ui::canvas
