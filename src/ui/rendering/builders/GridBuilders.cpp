// The grids: the eager grid and its rows, and the lazy grids by columns or rows.

#include <utility>

#include "ui/rendering/Builders.h"
#include "ui/rendering/DynamicViewGridItems.h"
#include "ui/rendering/DynamicViewRows.h"
#include "ui/rendering/DynamicViewValues.h"

namespace zuv::ui {

namespace {

// A lazy grid's cells come from a source, so that only those in sight are
// built, unless they must be built together.
kit::View lazyGrid(const DynamicView& grid, kit::LazyGridContent content,
                   kit::View (*make)(kit::LazyGridContent, std::vector<kit::View>)) {
    const view::Props& p = *grid.node().props;
    content.spacing = drivenLength(p.spacing());
    content.pinned = parsePinnedViews(p.pinnedViews());
    if ((content.source = NodeRows::ofGrid(grid))) return make(std::move(content), {});
    return make(std::move(content), grid.childViews());
}

}  // namespace

kit::View build::grid(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    return kit::grid(source.childViews(),
                     {alignment(p.alignment()), drivenLength(p.horizontalSpacing()),
                      drivenLength(p.verticalSpacing())});
}

kit::View build::gridRow(const DynamicView& source) {
    return kit::gridRow(source.childViews(), verticalAlignment(source.node().props->alignment()));
}

kit::View build::lazyVGrid(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    kit::LazyGridContent content;
    content.items = parseGridItems(p.columns());
    content.alignment.horizontal = horizontalAlignment(p.alignment());
    return lazyGrid(source, std::move(content), kit::lazyVGrid);
}

kit::View build::lazyHGrid(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    kit::LazyGridContent content;
    content.items = parseGridItems(p.rows());
    content.alignment.vertical = verticalAlignment(p.alignment());
    return lazyGrid(source, std::move(content), kit::lazyHGrid);
}

}  // namespace zuv::ui
