#pragma once

// Columns of a vertical lazy grid, rows of a horizontal one, and the section
// views pinned while it scrolls, from the driver's descriptions.

#include <string>
#include <vector>

#include "protocol/ViewNode.h"

#include "kit/values/GridItem.h"

namespace zuv::ui {

// Absent: one flexible item (minimum 10, no maximum); empty: none. Each record
// is "fixed" (value, else 100), "adaptive" (value, else 80, up to maximum) or,
// for any other size word, flexible (value, else 10, up to maximum). Size words
// match exactly; alignment names after lowercasing.
std::vector<kit::GridItem> parseGridItems(const std::vector<ViewNode::GridItemSpec>* specs);

// "header"/"sectionheaders" and "footer"/"sectionfooters", after lowercasing;
// other words are passed over.
kit::PinnedViews parsePinnedViews(const std::vector<std::string>* words);

}  // namespace zuv::ui
