#include "kit/Description.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kit/KindEntry.h"
#include "kit/values/Sanitize.h"

namespace zuv::kit {
namespace {

const std::shared_ptr<const ViewData>& emptyData() {
    static const auto empty = std::make_shared<const ViewData>();
    return empty;
}

// Maxima may be infinite ("as much as offered"); everything else must be finite.
std::optional<double> maximumOrAbsent(std::optional<double> value) {
    if (!value || std::isnan(*value) || *value == -INFINITY) return std::nullopt;
    return std::max(*value, 0.0);
}

void orderBounds(std::optional<double>& minimum, std::optional<double>& maximum) {
    if (minimum && maximum && *minimum > *maximum) maximum = minimum;
}

}  // namespace

const char* kindName(ViewKind kind) {
    return kindEntry(kind).name;
}

bool isWrapper(ViewKind kind) {
    return kindEntry(kind).role == KindRole::Wrapper;
}

const char* slotName(SlotName name) {
    static const char* const names[] = {"layer",
                                        "label",
                                        "destination",
                                        "header",
                                        "footer",
                                        "currentValueLabel",
                                        "minimumValueLabel",
                                        "maximumValueLabel",
                                        "menuItem"};
    return names[static_cast<int>(name)];
}

FlexibleFrame FlexibleFrame::sanitized() const {
    FlexibleFrame frame = *this;
    frame.minWidth = lengthOrAbsent(minWidth);
    frame.idealWidth = lengthOrAbsent(idealWidth);
    frame.maxWidth = maximumOrAbsent(maxWidth);
    frame.minHeight = lengthOrAbsent(minHeight);
    frame.idealHeight = lengthOrAbsent(idealHeight);
    frame.maxHeight = maximumOrAbsent(maxHeight);
    orderBounds(frame.minWidth, frame.maxWidth);
    orderBounds(frame.minHeight, frame.maxHeight);
    return frame;
}

FixedFrame FixedFrame::sanitized() const {
    return {lengthOrAbsent(width), lengthOrAbsent(height), alignment};
}

const View* ViewData::slot(SlotName name) const {
    const auto found = std::find_if(slotViews.begin(), slotViews.end(),
                                    [name](const Slot& s) { return s.name == name; });
    return found == slotViews.end() ? nullptr : &found->view;
}

View makeView(ViewKind kind, Payload payload, std::vector<View> children,
              std::vector<Slot> slotViews) {
    auto data = std::make_shared<ViewData>();
    data->kind = kind;
    data->payload = std::move(payload);
    data->children = std::move(children);
    data->slotViews = std::move(slotViews);
    return View(std::move(data));
}

View::View() : data_(emptyData()) {}

View::View(std::shared_ptr<const ViewData> data) : data_(data ? std::move(data) : emptyData()) {}

ViewKind View::kind() const {
    return data_->kind;
}

const std::string& View::id() const {
    return data_->id;
}

View View::withId(std::string id) const {
    auto data = std::make_shared<ViewData>(*data_);
    data->id = std::move(id);
    return View(std::move(data));
}

View View::wrapped(ViewKind kind, Payload payload) const {
    return makeView(kind, std::move(payload), {*this});
}

View View::padding(double all) const {
    return padding(EdgeInsets::all(all));
}

View View::padding(EdgeInsets insets) const {
    // Negative insets are allowed; non-finite ones count as none.
    insets = {finiteOr(insets.top, 0), finiteOr(insets.leading, 0), finiteOr(insets.bottom, 0),
              finiteOr(insets.trailing, 0)};
    return wrapped(ViewKind::Padding, PaddingWrapper{insets});
}

View View::frame(FlexibleFrame frame) const {
    return wrapped(ViewKind::FlexibleFrame, frame.sanitized());
}

View View::frame(FixedFrame frame) const {
    return wrapped(ViewKind::FixedFrame, frame.sanitized());
}

View View::frame(double width, double height, Alignment alignment) const {
    return frame(FixedFrame{width, height, alignment});
}

View View::offset(double x, double y) const {
    return wrapped(ViewKind::Offset, OffsetWrapper{finiteOr(x, 0), finiteOr(y, 0)});
}

View View::scale(double factor, UnitPoint anchor) const {
    const double s = finiteOr(factor, 1);
    return wrapped(ViewKind::Scale, ScaleWrapper{s, s, anchor});
}

View View::opacity(double value) const {
    return wrapped(ViewKind::Opacity, OpacityWrapper{finiteOr(value, 1)});
}

View View::clipShape(Shape shape) const {
    return wrapped(ViewKind::ClipShape, ClipWrapper{shape});
}

View View::shadow(ShadowWrapper shadow) const {
    shadow.radius = nonNegative(shadow.radius);
    shadow.x = finiteOr(shadow.x, 0);
    shadow.y = finiteOr(shadow.y, 0);
    return wrapped(ViewKind::Shadow, shadow);
}

View View::blur(double radius, bool opaque) const {
    return wrapped(ViewKind::Blur, BlurWrapper{nonNegative(radius), opaque});
}

View View::blendMode(BlendMode mode) const {
    return wrapped(ViewKind::BlendMode, BlendWrapper{mode});
}

View View::background(View layer, Alignment alignment) const {
    return makeView(ViewKind::Background, LayerWrapper{alignment}, {*this},
                    {{SlotName::Layer, std::move(layer)}});
}

View View::overlay(View layer, Alignment alignment) const {
    return makeView(ViewKind::Overlay, LayerWrapper{alignment}, {*this},
                    {{SlotName::Layer, std::move(layer)}});
}

View View::border(Color color, double width) const {
    return wrapped(ViewKind::Border, BorderWrapper{color, nonNegative(width)});
}

View View::environment(EnvironmentPatch patch) const {
    return wrapped(ViewKind::Environment, EnvironmentWrapper{std::move(patch)});
}

View View::foregroundColor(Color color) const {
    EnvironmentPatch patch;
    patch.foreground = color;
    return environment(std::move(patch));
}

View View::font(Font font) const {
    EnvironmentPatch patch;
    patch.font = std::move(font);
    return environment(std::move(patch));
}

View View::animation(Animation animation, std::uint64_t value) const {
    return wrapped(ViewKind::Animation, AnimationWrapper{animation, value});
}

View View::transition(Transition transition) const {
    return wrapped(ViewKind::Transition, TransitionWrapper{std::move(transition)});
}

View View::contentTransition(ContentTransition transition) const {
    return wrapped(ViewKind::ContentTransition, ContentTransitionWrapper{transition});
}

View View::contextMenu(std::vector<View> items) const {
    std::vector<Slot> slotViews;
    for (auto& item : items) slotViews.push_back({SlotName::MenuItem, std::move(item)});
    return makeView(ViewKind::ContextMenu, ContextMenuWrapper{}, {*this}, std::move(slotViews));
}

View View::onDrop(std::function<void(const std::vector<std::string>&)> handler) const {
    return wrapped(ViewKind::Drop, DropWrapper{std::move(handler)});
}

View View::onHover(std::function<void(bool)> handler) const {
    return wrapped(ViewKind::Hover, HoverWrapper{std::move(handler)});
}

View View::onTap(std::function<void()> handler) const {
    return wrapped(ViewKind::Tap, TapWrapper{std::move(handler)});
}

View View::tooltip(std::string text) const {
    return wrapped(ViewKind::Tooltip, TooltipWrapper{std::move(text)});
}

}  // namespace zuv::kit
