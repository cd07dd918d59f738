#pragma once

// What fills a shape: the first "fill" modifier's gradient when it names one
// of the four kinds, else the colour of the first "fill" modifier that has a
// colour, else nothing visible.

#include <optional>

#include "protocol/ViewNode.h"

#include "kit/Contents.h"

namespace zuv::ui {

// The arguments of the node's first "fill" modifier; none without one.
const view::ViewModifier::ModifierArgs* fillModifierArgs(const ViewNode& node);

// The colour of the first "fill" modifier that carries one.
std::optional<kit::Color> fillColor(const ViewNode& node);

kit::ShapeFill resolvedFill(const ViewNode& node);

}  // namespace zuv::ui
