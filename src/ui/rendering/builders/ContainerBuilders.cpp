// The containers: a group or for-each lays nothing out itself, a list or form
// takes its rows from a source when it can, and a form sets its rows in the
// style the driver names.

#include <optional>
#include <utility>

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/Builders.h"
#include "ui/rendering/DynamicViewRows.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

views::Axes scrollAxes(const std::string* name) {
    const std::string axes = name ? lowercased(*name) : std::string();
    if (axes == "horizontal") return {.horizontal = true, .vertical = false};
    if (axes == "both") return {.horizontal = true, .vertical = true};
    return {};
}

// Absent counts as "columns"; a name outside the table sets no style.
std::optional<views::FormStyle> formStyle(const std::string* name) {
    const std::string style = name ? lowercased(*name) : std::string("columns");
    if (style == "grouped") return views::FormStyle::Grouped;
    if (style == "columns") return views::FormStyle::Columns;
    return std::nullopt;
}

}  // namespace

views::View build::list(const DynamicView& source) {
    if (auto rows = NodeRows::of(source)) return views::list(std::move(rows));
    return views::list(source.childViews());
}

views::View build::scrollView(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    const views::Axes axes = scrollAxes(p.axes());
    const bool onlyHorizontal = axes.horizontal && !axes.vertical;
    views::View content =
        onlyHorizontal ? views::hstack(source.childViews()) : views::vstack(source.childViews());
    const bool* indicators = p.showsIndicators();
    return views::scrollView(std::move(content), axes, !indicators || *indicators);
}

views::View build::forEach(const DynamicView& source) {
    return views::group(source.childViews());
}

views::View build::section(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    std::optional<views::View> header;
    std::optional<views::View> footer;
    if (p.header()) header = views::text(*p.header());
    if (p.footer()) footer = views::text(*p.footer());
    return views::section(source.childViews(), std::move(header), std::move(footer));
}

views::View build::group(const DynamicView& source) {
    return views::group(source.childViews());
}

views::View build::form(const DynamicView& source) {
    auto rows = NodeRows::of(source);
    views::View form = rows ? views::form(std::move(rows)) : views::form(source.childViews());
    const auto style = formStyle(source.node().props->formStyle());
    if (!style) return form;
    views::EnvironmentPatch patch;
    patch.controls.form = style;
    return form.environment(patch);
}

}  // namespace zuv::ui
