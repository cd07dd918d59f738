#pragma once

// What a canvas node shows and how it answers the pointer: the model is
// rebuilt on every render; its live half paints the newest one and, when the
// node asks for gestures, reports presses, drags, releases and hovering.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/DrawCommand.h"
#include "ui/rendering/EventCallback.h"

#include "kit/Contents.h"
#include "kit/LiveNative.h"

#include <QColor>

namespace zuv::ui::canvas {

class CanvasModel : public kit::NativeModel {
  public:
    struct Settings {
        std::vector<view::DrawCommand> commands;
        std::optional<QColor> background;
        bool gestures = false;
        std::string nodeId;
        SharedEventCallback onEvent;
    };

    explicit CanvasModel(Settings settings) : settings_(std::move(settings)) {}

    std::unique_ptr<kit::LiveNative> makeLive(const kit::NativeLink& link) const override;
    std::string describe() const override;

    const Settings& settings() const { return settings_; }

  private:
    Settings settings_;
};

// The canvas as a still picture, drawn as its live half draws it, for where
// nothing lives to paint it (a status icon given as a view).
class CanvasDrawing : public kit::NativeDrawing {
  public:
    explicit CanvasDrawing(std::shared_ptr<const CanvasModel> model) : model_(std::move(model)) {}

    void paint(QPainter& painter, const QRectF& rect, const kit::Environment& env) const override;
    std::string describe() const override { return model_->describe(); }

  private:
    std::shared_ptr<const CanvasModel> model_;
};

}  // namespace zuv::ui::canvas
