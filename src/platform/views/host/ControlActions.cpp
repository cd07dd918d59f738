#include "platform/views/host/ControlActions.h"

#include <QMenu>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/views/host/TableRows.h"
#include "platform/views/layout/ControlGeometry.h"
#include "platform/views/values/Sanitize.h"

namespace zuv::platform::views {
namespace {

struct Hit {
    const PlacedView* view;
    QPointF point;  // in the coordinates the view's frame is given in
};

// The value a slider takes at `x`: within its bounds, on its step when it has
// a usable one; hostile bounds and steps give a usable slider all the same.
double sliderValueAt(const SliderContent& slider, const QRectF& frame, double x) {
    const double minimum = finiteOr(slider.minimum, 0);
    const double maximum = std::max(finiteOr(slider.maximum, 1), minimum);
    const double track = frame.width() - kSliderKnob;
    const double fraction =
        track > 0 ? std::clamp((x - frame.x() - kSliderKnob / 2) / track, 0.0, 1.0) : 0.0;
    const double span = maximum - minimum;
    double value =
        minimum + (std::isfinite(span) ? span * fraction : fraction * maximum - fraction * minimum);
    const std::optional<double> step = slider.step;
    if (step && std::isfinite(*step) && *step > 0 && std::isfinite(span)) {
        const double steps = std::round((value - minimum) / *step);
        value = minimum + steps * *step;
        if (value > maximum) value = minimum + std::floor(span / *step) * *step;
    }
    return std::isfinite(value) ? std::clamp(value, minimum, maximum) : minimum;
}

// Sets a control's value; when it really changed, shows it, then reports it
// through the callback the node's description holds now.
template <class T, class Callback>
void change(LiveNode& node, const T& value, const Callback& callback) {
    if (std::get<T>(node.value) == value) return;
    node.value = value;
    LiveHost& host = node.host;
    host.localStateChanged();
    if (callback) host.report([callback, value] { callback(value); });
}

template <class Callback>
void fire(LiveHost& host, const Callback& callback) {
    if (callback) host.report([callback] { callback(); });
}

void choose(LiveNode& node, const std::string& value) {
    change(node, value, node.view.data().as<PickerContent>().onChange);
}

void openPickerMenu(LiveNode& node, const PickerGeometry& geometry, QPointF shift) {
    const auto& picker = node.view.data().as<PickerContent>();
    QWidget& surface = node.host.surface();
    auto* menu = new QMenu(&surface);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& option : picker.options) {
        QAction* action = menu->addAction(QString::fromStdString(option.label));
        action->setCheckable(true);
        action->setChecked(option.value == node.valueAs<std::string>());
        std::weak_ptr<const bool> alive = node.alive;
        QObject::connect(action, &QAction::triggered, menu, [alive, &node, value = option.value] {
            if (!alive.expired()) choose(node, value);
        });
    }
    const QPointF below = geometry.boxRect.bottomLeft() - shift;
    menu->popup(surface.mapToGlobal(below.toPoint()));
}

bool pressPicker(LiveNode& node, const Hit& hit, QPointF shift) {
    const PlacedView& placed = *hit.view;
    const auto& picker = placed.data().as<PickerContent>();
    const PickerGeometry geometry =
        pickerGeometry(picker, *placed.environment, placed.frame.topLeft());
    if (geometry.boxRect.contains(hit.point)) {
        openPickerMenu(node, geometry, shift);
        return true;
    }
    for (std::size_t i = 0; i < geometry.optionRects.size(); ++i) {
        if (geometry.optionRects[i].contains(hit.point)) {
            choose(node, picker.options[i].value);
            return true;
        }
    }
    return false;
}

// The label row of a disclosure group opens and closes it; its content does not.
bool pressDisclosure(LiveNode& node, const Hit& hit) {
    const PlacedView& placed = *hit.view;
    double headerBottom = placed.frame.top() + kChevronSide;
    for (const auto& child : placed.children) {
        if (child.slot == SlotName::Label)
            headerBottom = std::max(headerBottom, child.frame.bottom());
    }
    if (hit.point.y() > headerBottom) return false;
    change(node, !node.valueAs<bool>(), node.view.data().as<DisclosureContent>().onExpand);
    return true;
}

bool takesClicks(ViewKind kind) {
    switch (kind) {
        case ViewKind::Tap:
        case ViewKind::Button:
        case ViewKind::Toggle:
        case ViewKind::Slider:
        case ViewKind::Picker:
        case ViewKind::DisclosureGroup:
        case ViewKind::NavigationLink:
            return true;
        default:
            return false;
    }
}

// Acts on one view of the path; false when it is not something to press.
bool press(LiveNode* node, const Hit& hit, SliderDrag& drag, QPointF hostPoint,
           Qt::KeyboardModifiers modifiers) {
    const PlacedView& placed = *hit.view;
    const ViewData& data = placed.data();
    switch (placed.kind()) {
        case ViewKind::Tap:
            if (node) fire(node->host, node->view.data().as<TapWrapper>().onTap);
            return true;
        case ViewKind::Button:
            if (node)
                fire(node->host, node->view.data().as<ButtonContent>().action);
            else if (const auto action = data.as<ButtonContent>().action)
                action();
            return true;
        case ViewKind::Toggle:
            if (node)
                change(*node, !node->valueAs<bool>(),
                       node->view.data().as<ToggleContent>().onChange);
            return true;
        case ViewKind::Slider:
            if (!node) return true;
            drag = {node, hit.point - hostPoint, {}};
            change(*node, sliderValueAt(data.as<SliderContent>(), placed.frame, hit.point.x()),
                   node->view.data().as<SliderContent>().onChange);
            return true;
        case ViewKind::Picker:
            return node && pressPicker(*node, hit, hit.point - hostPoint);
        case ViewKind::DisclosureGroup:
            return node && pressDisclosure(*node, hit);
        case ViewKind::Table:
            if (node)
                drag.follow =
                    pressTable(*node, placed, hit.point, hit.point - hostPoint, modifiers);
            return true;
        case ViewKind::NavigationLink:
            if (node && !node->pushed) {
                node->pushed = true;
                node->host.localStateChanged();
            }
            return true;
        default:
            return false;
    }
}

}  // namespace

SliderDrag pressControl(const HitPath& path, const LiveIndex& index, QPointF hostPoint,
                        Qt::KeyboardModifiers modifiers) {
    SliderDrag drag;
    for (std::size_t i = path.views().size(); i-- > 0;) {
        const Hit hit{path.views()[i], path.points()[i]};
        const auto found = index.find(&hit.view->data());
        LiveNode* node = found == index.end() ? nullptr : found->second;
        // Disabled controls and handlers swallow clicks and do nothing.
        if (hit.view->environment->disabled && takesClicks(hit.view->kind())) return {};
        // The node may be gone once a press has reported: stop right there.
        if (press(node, hit, drag, hostPoint, modifiers)) return drag;
    }
    return drag;
}

void dragSlider(const SliderDrag& drag, QPointF hostPoint) {
    LiveNode& slider = *drag.slider;
    if (!slider.placed || slider.placed->environment->disabled) return;
    const QPointF point = hostPoint + drag.shift;
    change(
        slider,
        sliderValueAt(slider.placed->data().as<SliderContent>(), slider.placed->frame, point.x()),
        slider.view.data().as<SliderContent>().onChange);
}

}  // namespace zuv::platform::views
