#pragma once

// Canvas colours are hex codes only (no names): a text that is not one gives
// opaque black.

#include <string_view>

#include "protocol/extensions/ColorExtensions.h"

#include <QColor>

namespace zuv::ui::canvas {

inline QColor hexColor(std::string_view text) {
    const view::RgbaColor c = view::RgbaColor::fromHex(text);
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), float(c.opacity));
}

}  // namespace zuv::ui::canvas
