#pragma once

// The shapes that clips, overlays and borders name, compared after
// lowercasing: "capsule", "circle" and "roundedrectangle" (corner radius 10
// when absent), all with continuous corners.

#include <optional>
#include <string_view>

#include "kit/values/Shape.h"

namespace zuv::ui {

std::optional<kit::Shape> shapeNamed(std::string_view name, const double* cornerRadius);

}  // namespace zuv::ui
