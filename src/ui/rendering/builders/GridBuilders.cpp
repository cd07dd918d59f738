// The grids: the eager grid and its rows, and the lazy grids by columns or rows.

#include <utility>

#include "ui/rendering/Builders.h"
#include "ui/rendering/DynamicViewGridItems.h"
#include "ui/rendering/DynamicViewRows.h"
#include "ui/rendering/DynamicViewValues.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

// A lazy grid's cells come from a source, so that only those in sight are
// built, unless they must be built together.
views::View lazyGrid(const DynamicView& grid, views::LazyGridContent content,
                     views::View (*make)(views::LazyGridContent, std::vector<views::View>)) {
    const view::Props& p = *grid.node().props;
    content.spacing = drivenLength(p.spacing());
    content.pinned = parsePinnedViews(p.pinnedViews());
    if ((content.source = NodeRows::ofGrid(grid))) return make(std::move(content), {});
    return make(std::move(content), grid.childViews());
}

}  // namespace

views::View build::grid(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    return views::grid(source.childViews(),
                       {alignment(p.alignment()), drivenLength(p.horizontalSpacing()),
                        drivenLength(p.verticalSpacing())});
}

views::View build::gridRow(const DynamicView& source) {
    return views::gridRow(source.childViews(), verticalAlignment(source.node().props->alignment()));
}

views::View build::lazyVGrid(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    views::LazyGridContent content;
    content.items = parseGridItems(p.columns());
    content.alignment.horizontal = horizontalAlignment(p.alignment());
    return lazyGrid(source, std::move(content), views::lazyVGrid);
}

views::View build::lazyHGrid(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    views::LazyGridContent content;
    content.items = parseGridItems(p.rows());
    content.alignment.vertical = verticalAlignment(p.alignment());
    return lazyGrid(source, std::move(content), views::lazyHGrid);
}

}  // namespace zuv::ui
