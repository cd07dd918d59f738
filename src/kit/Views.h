#pragma once

// Makers of every view kind. Containers splice groups: a group's children
// take its place, each inside the group's wrappers.

#include <optional>
#include <string>
#include <vector>

#include "kit/Description.h"

namespace zuv::kit {

View empty();
View text(std::string content);
View text(TextContent content);
View image(ImageContent content);
View symbol(std::string name);
View color(Color color);
View shape(ShapeContent content);
View shape(Shape shape, ShapeFill fill = ForegroundStyle{});
View gradient(GradientFill fill);
View spacer(std::optional<double> minLength = std::nullopt);
View divider();

View hstack(std::vector<View> children, VerticalAlignment alignment = VerticalAlignment::Center,
            std::optional<double> spacing = std::nullopt);
View vstack(std::vector<View> children, HorizontalAlignment alignment = HorizontalAlignment::Center,
            std::optional<double> spacing = std::nullopt);
View zstack(std::vector<View> children, Alignment alignment = Alignment::center());
View grid(std::vector<View> rows, GridContent content = {});
View gridRow(std::vector<View> cells, std::optional<VerticalAlignment> alignment = std::nullopt);
View lazyVGrid(LazyGridContent content, std::vector<View> children);
View lazyHGrid(LazyGridContent content, std::vector<View> children);
View list(std::vector<View> rows);
View list(std::shared_ptr<const RowSource> rows);
View scrollView(View content, Axes axes = {}, bool showsIndicators = true);
View section(std::vector<View> children, std::optional<View> header = std::nullopt,
             std::optional<View> footer = std::nullopt);
View form(std::vector<View> children);
View form(std::shared_ptr<const RowSource> rows);
View navigationStack(View root);
View navigationLink(View label, View destination);
View disclosureGroup(View label, std::vector<View> content, DisclosureContent state);
View group(std::vector<View> children);

View textField(TextFieldContent content);
View secureField(TextFieldContent content);
View toggle(View label, ToggleContent content);
View slider(SliderContent content);
View picker(PickerContent content);
View progress(ProgressContent content);

struct GaugeLabels {
    std::optional<View> label;
    std::optional<View> currentValue;
    std::optional<View> minimumValue;
    std::optional<View> maximumValue;
};
View gauge(GaugeContent content, GaugeLabels labels = {});
View button(View label, ButtonContent content);
// The icon before the title; the label style may show only one of them.
View label(View title, View icon);

// Text editor, table, web view, video, map, camera preview, canvas, chart.
// `children`: views the native holds and places (see NativeContent).
View native(ViewKind kind, NativeContent content, std::vector<View> children = {});
View textEditor(TextFieldContent content);
// `header`: the header row, one cell per column.
View tableRows(TableRowsContent content, View header);
View visualEffect(VisualEffectContent content);

}  // namespace zuv::kit
