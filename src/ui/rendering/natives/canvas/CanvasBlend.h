#pragma once

// The canvas's blend-mode names, matched exactly, case and all; any other
// name (and "normal") draws normally. Most map onto Qt's composition modes;
// hue, saturation, color, luminosity and plusDarker are blended per pixel.

#include <string_view>

#include <QPainter>
#include "kit/values/BlendMode.h"

namespace zuv::ui::canvas {

struct CanvasBlend {
    enum class Kind { Composition, NonSeparable, PlusDarker };
    Kind kind = Kind::Composition;
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
    kit::BlendMode nonSeparable = kit::BlendMode::Normal;

    bool perPixel() const { return kind != Kind::Composition; }
};

CanvasBlend canvasBlendMode(std::string_view name);

}  // namespace zuv::ui::canvas
