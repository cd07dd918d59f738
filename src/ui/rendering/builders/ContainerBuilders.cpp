// The containers built as builders: a group lays nothing out itself, a form
// sets its rows in the style the driver names.

#include <optional>

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/DynamicView.h"
#include "ui/rendering/DynamicViewRows.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

// Absent counts as "columns"; a name outside the table sets no style.
std::optional<views::FormStyle> formStyle(const std::string* name) {
    const std::string style = name ? lowercased(*name) : std::string("columns");
    if (style == "grouped") return views::FormStyle::Grouped;
    if (style == "columns") return views::FormStyle::Columns;
    return std::nullopt;
}

}  // namespace

views::View DynamicView::buildGroup() const {
    return views::group(childViews());
}

views::View DynamicView::buildForm() const {
    auto rows = NodeRows::of(*this);
    views::View form = rows ? views::form(std::move(rows)) : views::form(childViews());
    const auto style = formStyle(node().props->formStyle());
    if (!style) return form;
    views::EnvironmentPatch patch;
    patch.controls.form = style;
    return form.environment(patch);
}

}  // namespace zuv::ui
