#pragma once

// A button's role and look from the driver's button styles. Words match
// after lowercasing; a word outside its table, an absent field or a flag that
// is not true change nothing, and nothing is logged.

#include <string>

#include "protocol/ViewNode.h"

#include "kit/Description.h"

namespace zuv::ui {

// "destructive", "cancel"; anything else, or nothing, is no role.
kit::ButtonRole buttonRoleNamed(const std::string* role);

// Style, border shape (with its corner radius), control size, tint, label
// style and disabled, as one environment layer; absent styles leave the view
// as it is.
kit::View applyButtonStyles(kit::View view, const ViewNode::ButtonStyles* styles);

}  // namespace zuv::ui
