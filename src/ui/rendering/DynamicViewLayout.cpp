// The container view types built inline: stacks, spacer, divider, grids,
// list, scroll view, for-each, section and navigation.

#include <utility>

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/DynamicView.h"
#include "ui/rendering/DynamicViewGridItems.h"
#include "ui/rendering/DynamicViewRows.h"
#include "ui/rendering/DynamicViewValues.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

views::View verbatimText(const std::string* text) {
    return views::text(text ? *text : std::string());
}

views::Axes scrollAxes(const std::string* name) {
    const std::string axes = name ? lowercased(*name) : std::string();
    if (axes == "horizontal") return {.horizontal = true, .vertical = false};
    if (axes == "both") return {.horizontal = true, .vertical = true};
    return {};
}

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

views::View DynamicView::buildVStack() const {
    const view::Props& p = *node().props;
    return views::vstack(childViews(), horizontalAlignment(p.alignment()),
                         drivenLength(p.spacing()));
}

views::View DynamicView::buildHStack() const {
    const view::Props& p = *node().props;
    return views::hstack(childViews(), verticalAlignment(p.alignment()), drivenLength(p.spacing()));
}

views::View DynamicView::buildZStack() const {
    return views::zstack(childViews(), alignment(node().props->alignment()));
}

views::View DynamicView::buildSpacer() const {
    return views::spacer(drivenLength(node().props->minLength()));
}

views::View DynamicView::buildDivider() const {
    return views::divider();
}

views::View DynamicView::buildGrid() const {
    const view::Props& p = *node().props;
    return views::grid(childViews(), {alignment(p.alignment()), drivenLength(p.horizontalSpacing()),
                                      drivenLength(p.verticalSpacing())});
}

views::View DynamicView::buildGridRow() const {
    return views::gridRow(childViews(), verticalAlignment(node().props->alignment()));
}

views::View DynamicView::buildLazyVGrid() const {
    const view::Props& p = *node().props;
    views::LazyGridContent content;
    content.items = parseGridItems(p.columns());
    content.alignment.horizontal = horizontalAlignment(p.alignment());
    return lazyGrid(*this, std::move(content), views::lazyVGrid);
}

views::View DynamicView::buildLazyHGrid() const {
    const view::Props& p = *node().props;
    views::LazyGridContent content;
    content.items = parseGridItems(p.rows());
    content.alignment.vertical = verticalAlignment(p.alignment());
    return lazyGrid(*this, std::move(content), views::lazyHGrid);
}

views::View DynamicView::buildList() const {
    if (auto rows = NodeRows::of(*this)) return views::list(std::move(rows));
    return views::list(childViews());
}

views::View DynamicView::buildScrollView() const {
    const view::Props& p = *node().props;
    const views::Axes axes = scrollAxes(p.axes());
    const bool onlyHorizontal = axes.horizontal && !axes.vertical;
    views::View content =
        onlyHorizontal ? views::hstack(childViews()) : views::vstack(childViews());
    const bool* indicators = p.showsIndicators();
    return views::scrollView(std::move(content), axes, !indicators || *indicators);
}

views::View DynamicView::buildForEach() const {
    return views::group(childViews());
}

views::View DynamicView::buildSection() const {
    const view::Props& p = *node().props;
    std::optional<views::View> header;
    std::optional<views::View> footer;
    if (p.header()) header = views::text(*p.header());
    if (p.footer()) footer = views::text(*p.footer());
    return views::section(childViews(), std::move(header), std::move(footer));
}

views::View DynamicView::buildNavigationStack() const {
    return views::navigationStack(views::vstack(childViews()));
}

views::View DynamicView::buildNavigationLink() const {
    const view::Props& p = *node().props;
    const bool hasChildren = node().children && !node().children->empty();
    views::View destination =
        hasChildren ? views::vstack(childViews()) : verbatimText(p.destination());
    return views::navigationLink(verbatimText(p.label()), std::move(destination));
}

views::View DynamicView::buildDatePickerPlaceholder() const {
    return views::text("DatePicker: Not implemented");
}

views::View DynamicView::buildStepperPlaceholder() const {
    return views::text("Stepper: Not implemented");
}

views::View DynamicView::buildColorPickerPlaceholder() const {
    return views::text("ColorPicker: Not implemented");
}

views::View DynamicView::buildEmpty() const {
    return views::empty();
}

}  // namespace zuv::ui
