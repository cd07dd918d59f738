// The containers: a group or for-each lays nothing out itself, a list or form
// takes its rows from a source when it can, and a form sets its rows in the
// style the driver names.

#include <optional>
#include <utility>

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/Builders.h"
#include "ui/rendering/DynamicViewRows.h"

namespace zuv::ui {

namespace {

kit::Axes scrollAxes(const std::string* name) {
    const std::string axes = name ? lowercased(*name) : std::string();
    if (axes == "horizontal") return {.horizontal = true, .vertical = false};
    if (axes == "both") return {.horizontal = true, .vertical = true};
    return {};
}

// Absent counts as "columns"; a name outside the table sets no style.
std::optional<kit::FormStyle> formStyle(const std::string* name) {
    const std::string style = name ? lowercased(*name) : std::string("columns");
    if (style == "grouped") return kit::FormStyle::Grouped;
    if (style == "columns") return kit::FormStyle::Columns;
    return std::nullopt;
}

}  // namespace

kit::View build::list(const DynamicView& source) {
    if (auto rows = NodeRows::of(source)) return kit::list(std::move(rows));
    return kit::list(source.childViews());
}

kit::View build::scrollView(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    const kit::Axes axes = scrollAxes(p.axes());
    const bool onlyHorizontal = axes.horizontal && !axes.vertical;
    kit::View content =
        onlyHorizontal ? kit::hstack(source.childViews()) : kit::vstack(source.childViews());
    const bool* indicators = p.showsIndicators();
    return kit::scrollView(std::move(content), axes, !indicators || *indicators);
}

kit::View build::forEach(const DynamicView& source) {
    return kit::group(source.childViews());
}

kit::View build::section(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    std::optional<kit::View> header;
    std::optional<kit::View> footer;
    if (p.header()) header = kit::text(*p.header());
    if (p.footer()) footer = kit::text(*p.footer());
    return kit::section(source.childViews(), std::move(header), std::move(footer));
}

kit::View build::group(const DynamicView& source) {
    return kit::group(source.childViews());
}

kit::View build::form(const DynamicView& source) {
    auto rows = NodeRows::of(source);
    kit::View form = rows ? kit::form(std::move(rows)) : kit::form(source.childViews());
    const auto style = formStyle(source.node().props->formStyle());
    if (!style) return form;
    kit::EnvironmentPatch patch;
    patch.controls.form = style;
    return form.environment(patch);
}

}  // namespace zuv::ui
