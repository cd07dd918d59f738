// The handlers that leave layout, drawing and hits to what they hold: context
// menus, drop targets, hover handlers and tooltips.

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/KindPainters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

std::string describeTooltip(const ViewData& view) {
    return quoted(view.as<TooltipWrapper>().text);
}

}  // namespace

const KindParts kContextMenuKind{layouts::kPassThrough, painters::kChildren, nullptr, nullptr};
const KindParts kDropKind{layouts::kPassThrough, painters::kChildren, nullptr, nullptr};
const KindParts kHoverKind{layouts::kPassThrough, painters::kChildren, nullptr, nullptr};
const KindParts kTooltipKind{layouts::kPassThrough, painters::kChildren, nullptr, nullptr,
                             describeTooltip};

}  // namespace zuv::kit::kinds
