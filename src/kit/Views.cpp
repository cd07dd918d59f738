#include "kit/Views.h"

#include <algorithm>
#include <cmath>

#include "kit/values/Sanitize.h"

namespace zuv::kit {
namespace {

const View& coreOf(const View& view) {
    const View* current = &view;
    while (isWrapper(current->kind())) current = &current->data().content();
    return *current;
}

// Wraps `inner` in copies of the wrapper chain from `outer` down to its core.
View rewrap(const View& outer, const View& inner) {
    if (!isWrapper(outer.kind())) return inner;
    auto data = std::make_shared<ViewData>(outer.data());
    data->children = {rewrap(outer.data().content(), inner)};
    return View(std::move(data));
}

// Members keep their own identity, scoped by the group's; a member without
// one is known by the group's (a node built as a group of one keeps its id).
std::string memberId(const std::string& group, const std::string& member) {
    if (group.empty()) return member;
    if (member.empty()) return group;
    return group + "/" + member;
}

void spliceInto(std::vector<View>& out, const View& child) {
    if (coreOf(child).kind() != ViewKind::Group) {
        out.push_back(child);
        return;
    }
    std::vector<View> members;
    for (const auto& member : coreOf(child).data().children) spliceInto(members, member);
    for (const auto& member : members) {
        View placed = rewrap(child, member);
        const std::string id = memberId(child.id(), member.id());
        out.push_back(id == placed.id() ? placed : placed.withId(id));
    }
}

std::vector<View> spliced(const std::vector<View>& children) {
    std::vector<View> out;
    out.reserve(children.size());
    for (const auto& child : children) spliceInto(out, child);
    return out;
}

View container(ViewKind kind, Payload payload, const std::vector<View>& children,
               std::vector<Slot> slotViews = {}) {
    return makeView(kind, std::move(payload), spliced(children), std::move(slotViews));
}

std::vector<Slot> slotsOf(
    std::initializer_list<std::pair<SlotName, const std::optional<View>*>> rows) {
    std::vector<Slot> slotViews;
    for (const auto& [name, view] : rows) {
        if (*view) slotViews.push_back({name, **view});
    }
    return slotViews;
}

}  // namespace

View empty() {
    return View();
}

View text(std::string content) {
    TextContent text;
    TextRun run;
    run.text = std::move(content);
    text.runs.push_back(std::move(run));
    return kit::text(std::move(text));
}

View text(TextContent content) {
    if (content.lineLimit && *content.lineLimit < 1) content.lineLimit.reset();
    content.minimumScaleFactor = std::clamp(finiteOr(content.minimumScaleFactor, 1), 0.01, 1.0);
    return makeView(ViewKind::Text, std::move(content));
}

View image(ImageContent content) {
    return makeView(ViewKind::Image, std::move(content));
}

View symbol(std::string name) {
    ImageContent content;
    content.symbolName = std::move(name);
    return image(std::move(content));
}

View color(Color color) {
    return makeView(ViewKind::Color, ColorContent{color});
}

View shape(ShapeContent content) {
    if (content.stroke) content.stroke->width = nonNegative(content.stroke->width);
    content.rotationDegrees = finiteOr(content.rotationDegrees, 0);
    return makeView(ViewKind::Shape, std::move(content));
}

View shape(Shape outline, ShapeFill fill) {
    ShapeContent content;
    content.shape = outline;
    content.fill = std::move(fill);
    return shape(std::move(content));
}

View gradient(GradientFill fill) {
    return makeView(ViewKind::Gradient, GradientContent{std::move(fill)});
}

View spacer(std::optional<double> minLength) {
    return makeView(ViewKind::Spacer, SpacerContent{lengthOrAbsent(minLength)});
}

View divider() {
    return makeView(ViewKind::Divider, EmptyContent{});
}

View hstack(std::vector<View> children, VerticalAlignment alignment,
            std::optional<double> spacing) {
    return container(
        ViewKind::HStack,
        StackContent{{HorizontalAlignment::Center, alignment}, lengthOrAbsent(spacing)}, children);
}

View vstack(std::vector<View> children, HorizontalAlignment alignment,
            std::optional<double> spacing) {
    return container(ViewKind::VStack,
                     StackContent{{alignment, VerticalAlignment::Center}, lengthOrAbsent(spacing)},
                     children);
}

View zstack(std::vector<View> children, Alignment alignment) {
    return container(ViewKind::ZStack, StackContent{alignment, std::nullopt}, children);
}

View grid(std::vector<View> rows, GridContent content) {
    content.horizontalSpacing = lengthOrAbsent(content.horizontalSpacing);
    content.verticalSpacing = lengthOrAbsent(content.verticalSpacing);
    return container(ViewKind::Grid, content, rows);
}

View gridRow(std::vector<View> cells, std::optional<VerticalAlignment> alignment) {
    return container(ViewKind::GridRow, GridRowContent{alignment}, cells);
}

View lazyVGrid(LazyGridContent content, std::vector<View> children) {
    content.spacing = lengthOrAbsent(content.spacing);
    return container(ViewKind::LazyVGrid, std::move(content), children);
}

View lazyHGrid(LazyGridContent content, std::vector<View> children) {
    content.spacing = lengthOrAbsent(content.spacing);
    return container(ViewKind::LazyHGrid, std::move(content), children);
}

View list(std::vector<View> rows) {
    return container(ViewKind::List, RowsContent{}, rows);
}

View list(std::shared_ptr<const RowSource> rows) {
    return makeView(ViewKind::List, RowsContent{.source = std::move(rows)});
}

View scrollView(View content, Axes axes, bool showsIndicators) {
    return makeView(ViewKind::ScrollView, ScrollContent{axes, showsIndicators, {}},
                    {std::move(content)});
}

View section(std::vector<View> children, std::optional<View> header, std::optional<View> footer) {
    return container(ViewKind::Section, EmptyContent{}, children,
                     slotsOf({{SlotName::Header, &header}, {SlotName::Footer, &footer}}));
}

View form(std::vector<View> children) {
    return container(ViewKind::Form, RowsContent{}, children);
}

View form(std::shared_ptr<const RowSource> rows) {
    return makeView(ViewKind::Form, RowsContent{.source = std::move(rows)});
}

View navigationStack(View root) {
    return makeView(ViewKind::NavigationStack, EmptyContent{}, {std::move(root)});
}

View navigationLink(View label, View destination) {
    return makeView(
        ViewKind::NavigationLink, EmptyContent{}, {},
        {{SlotName::Label, std::move(label)}, {SlotName::Destination, std::move(destination)}});
}

View disclosureGroup(View label, std::vector<View> content, DisclosureContent state) {
    return container(ViewKind::DisclosureGroup, std::move(state), content,
                     {{SlotName::Label, std::move(label)}});
}

View group(std::vector<View> children) {
    return makeView(ViewKind::Group, EmptyContent{}, std::move(children));
}

View textField(TextFieldContent content) {
    return makeView(ViewKind::TextField, std::move(content));
}

View secureField(TextFieldContent content) {
    return makeView(ViewKind::SecureField, std::move(content));
}

View toggle(View label, ToggleContent content) {
    return makeView(ViewKind::Toggle, std::move(content), {},
                    {{SlotName::Label, std::move(label)}});
}

View slider(SliderContent content) {
    content.minimum = finiteOr(content.minimum, 0);
    content.maximum = std::max(finiteOr(content.maximum, 1), content.minimum);
    content.value = finiteOr(content.value, content.minimum);
    if (content.step && !(std::isfinite(*content.step) && *content.step > 0)) content.step.reset();
    return makeView(ViewKind::Slider, std::move(content));
}

View picker(PickerContent content) {
    return makeView(ViewKind::Picker, std::move(content));
}

View progress(ProgressContent content) {
    content.value = finiteOrAbsent(content.value);
    return makeView(ViewKind::Progress, std::move(content));
}

View gauge(GaugeContent content, GaugeLabels labels) {
    content.minimum = finiteOr(content.minimum, 0);
    content.maximum = std::max(finiteOr(content.maximum, 1), content.minimum);
    content.value = finiteOr(content.value, content.minimum);
    return makeView(ViewKind::Gauge, content, {},
                    slotsOf({{SlotName::Label, &labels.label},
                             {SlotName::CurrentValueLabel, &labels.currentValue},
                             {SlotName::MinimumValueLabel, &labels.minimumValue},
                             {SlotName::MaximumValueLabel, &labels.maximumValue}}));
}

View button(View label, ButtonContent content) {
    return makeView(ViewKind::Button, std::move(content), {},
                    {{SlotName::Label, std::move(label)}});
}

View label(View title, View icon) {
    return makeView(ViewKind::Label, EmptyContent{}, {std::move(icon), std::move(title)});
}

View native(ViewKind kind, NativeContent content, std::vector<View> children) {
    const QSizeF ideal = content.idealSize;
    content.idealSize = {nonNegative(ideal.width()), nonNegative(ideal.height())};
    return makeView(kind, std::move(content), std::move(children));
}

View tableRows(TableRowsContent content, View header) {
    return makeView(ViewKind::Table, std::move(content), {},
                    {{SlotName::Header, std::move(header)}});
}

View textEditor(TextFieldContent content) {
    return makeView(ViewKind::TextEditor, std::move(content));
}

View visualEffect(VisualEffectContent content) {
    content.cornerRadius = lengthOrAbsent(content.cornerRadius);
    return makeView(ViewKind::VisualEffect, content);
}

}  // namespace zuv::kit
