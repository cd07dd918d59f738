#pragma once

// The event texts a canvas with gestures reports: the phase's prefix, then x
// and y in view coordinates as the shortest round-trip numbers.

#include <string>
#include <string_view>

#include <QPointF>

namespace zuv::ui::canvas {

inline constexpr std::string_view kPanStart = "pan:start:";
inline constexpr std::string_view kPanUpdate = "pan:update:";
inline constexpr std::string_view kPanEnd = "pan:end:";
inline constexpr std::string_view kHover = "hover:";

std::string gestureText(std::string_view prefix, QPointF at);

}  // namespace zuv::ui::canvas
