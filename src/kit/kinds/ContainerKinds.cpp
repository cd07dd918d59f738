// The containers: stacks, grids, sections, navigation stacks and groups.

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/kinds/KindHooks.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/KindPainters.h"
#include "kit/values/Describe.h"

namespace zuv::kit {
namespace {

std::string describeStack(const std::string& alignment, const StackContent& stack) {
    return Fields().add("alignment", alignment).add("spacing", stack.spacing).text();
}

std::string describeHStack(const ViewData& view) {
    const auto& stack = view.as<StackContent>();
    return describeStack(describe(stack.alignment.vertical), stack);
}

std::string describeVStack(const ViewData& view) {
    const auto& stack = view.as<StackContent>();
    return describeStack(describe(stack.alignment.horizontal), stack);
}

std::string describeZStack(const ViewData& view) {
    const auto& stack = view.as<StackContent>();
    return describeStack(describe(stack.alignment), stack);
}

std::string describeGrid(const ViewData& view) {
    const auto& grid = view.as<GridContent>();
    return Fields()
        .add("alignment", describe(grid.alignment))
        .add("horizontalSpacing", grid.horizontalSpacing)
        .add("verticalSpacing", grid.verticalSpacing)
        .text();
}

std::string describeGridRow(const ViewData& view) {
    const auto& row = view.as<GridRowContent>();
    return row.alignment ? Fields().add("alignment", describe(*row.alignment)).text()
                         : std::string();
}

std::string describeLazyGrid(const ViewData& view) {
    const auto& grid = view.as<LazyGridContent>();
    std::string items;
    for (const auto& item : grid.items) items += (items.empty() ? "" : ",") + item.describe();
    return Fields()
        .add("items", "[" + items + "]")
        .add("alignment", describe(grid.alignment))
        .add("spacing", grid.spacing)
        .flag("pinnedHeaders", grid.pinned.headers)
        .flag("pinnedFooters", grid.pinned.footers)
        .text();
}

}  // namespace

namespace kinds {

const KindParts kHStackKind{layouts::kHStack, painters::kChildren, nullptr, nullptr,
                            describeHStack};
const KindParts kVStackKind{layouts::kVStack, painters::kChildren, nullptr, nullptr,
                            describeVStack};
const KindParts kZStackKind{layouts::kZStack, painters::kChildren, nullptr, nullptr,
                            describeZStack};
const KindParts kGridKind{layouts::kGrid, painters::kChildren, nullptr, nullptr, describeGrid};
const KindParts kGridRowKind{layouts::kGridRow, painters::kChildren, nullptr, nullptr,
                             describeGridRow};
const KindParts kLazyVGridKind{layouts::kLazyVGrid, painters::kLazyGrid, nullptr, &kLazyGrid,
                               describeLazyGrid};
const KindParts kLazyHGridKind{layouts::kLazyHGrid, painters::kLazyGrid, nullptr, &kLazyGrid,
                               describeLazyGrid};
const KindParts kSectionKind{layouts::kSection, painters::kChildren, nullptr, nullptr};
const KindParts kNavigationStackKind{layouts::kNavigationStack, painters::kChildren, nullptr,
                                     &kNavigationStack};
const KindParts kGroupKind{layouts::kGroup, painters::kChildren, nullptr, nullptr};

}  // namespace kinds
}  // namespace zuv::kit
