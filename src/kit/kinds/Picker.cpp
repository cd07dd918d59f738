// A picker keeps its selection. A press on its menu box opens the options as
// a menu; one on a segment or radio option chooses it.

#include <QMenu>
#include <QWidget>

#include "kit/host/KindHosting.h"
#include "kit/kinds/KindHooks.h"
#include "kit/layout/ControlGeometry.h"
#include "kit/values/LiteralText.h"

namespace zuv::kit::kinds {
namespace {

const PickerContent& pickerOf(const LiveNode& node) {
    return node.view.data().as<PickerContent>();
}

void choose(LiveNode& node, const std::string& value) {
    change(node, value, pickerOf(node).onChange);
}

void openMenu(LiveNode& node, const PickerGeometry& geometry, QPointF shift) {
    QWidget& surface = node.host.surface();
    auto* menu = new QMenu(&surface);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& option : pickerOf(node).options) {
        QAction* action = menu->addAction(literalText(option.label));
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

void seed(LiveNode& node) {
    node.value = pickerOf(node).selection;
}

void fold(LiveNode& node, ShownEdit& edit) {
    edit.fold(&PickerContent::selection, node.valueAs<std::string>());
}

PressOutcome press(const ControlPress& press) {
    if (!press.node) return PressOutcome::Passed;
    const PlacedView& placed = press.placed;
    const auto& picker = placed.data().as<PickerContent>();
    const PickerGeometry geometry =
        pickerGeometry(picker, *placed.environment, placed.frame.topLeft());
    if (geometry.boxRect.contains(press.point)) {
        openMenu(*press.node, geometry, press.shift);
        return PressOutcome::Taken;
    }
    for (std::size_t i = 0; i < geometry.optionRects.size(); ++i) {
        if (geometry.optionRects[i].contains(press.point)) {
            choose(*press.node, picker.options[i].value);
            return PressOutcome::Taken;
        }
    }
    return PressOutcome::Passed;
}

}  // namespace

const KindHosting kPicker{.seed = seed, .fold = fold, .press = press};

}  // namespace zuv::kit::kinds
