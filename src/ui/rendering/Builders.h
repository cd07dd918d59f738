#pragma once

// One builder per view type, named as the type's enumerator: the view of that
// type alone, read from the node of `source`. Declared from the view-type list,
// as is the table that picks them (DynamicView.cpp), so a type without its
// builder does not build. Each lives in builders/, one file per type or family.

#include "protocol/ViewNodeType.h"
#include "ui/rendering/DynamicView.h"

namespace zuv::ui::build {

#define ZUV_DECLARE_BUILDER(enumerator, name) kit::View enumerator(const DynamicView& source);
ZUV_VIEW_TYPES(ZUV_DECLARE_BUILDER)
#undef ZUV_DECLARE_BUILDER

}  // namespace zuv::ui::build
