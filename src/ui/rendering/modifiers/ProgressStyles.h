#pragma once

// The progress view's look from the node's progress styles: "linear" or
// "circular" (compared after lowercasing; any other name keeps the kit's
// automatic style), then a tint around it. Absent values change nothing.

#include <string>

#include "kit/Description.h"

namespace zuv::ui {

kit::View applyProgressStyles(const kit::View& view, const std::string* style,
                              const std::string* tint);

}  // namespace zuv::ui
