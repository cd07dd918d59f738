#pragma once

// The driver's style records of the controls, as one environment layer around
// the control. The layer is there even when the record asks for nothing, so a
// later change of style never moves the control to a new place (which would
// start its value afresh). Names match after lowercasing; a name outside its
// table, an absent record or a flag that is not true change nothing.

#include "protocol/ViewNode.h"

#include "kit/Description.h"

namespace zuv::ui {

// "switch", "button", "checkbox"; the tint; disabled.
kit::View applyToggleStyles(kit::View view, const ViewNode::ToggleStyles* styles);
// "plain", "roundedborder", "squareborder"; disabled.
kit::View applyTextFieldStyles(kit::View view, const ViewNode::TextFieldStyles* styles);
// The tint; disabled.
kit::View applySliderStyles(kit::View view, const ViewNode::SliderStyles* styles);
// "menu", "segmented", "inline", "radiogroup"; disabled.
kit::View applyPickerStyles(kit::View view, const ViewNode::PickerStyles* styles);

}  // namespace zuv::ui
