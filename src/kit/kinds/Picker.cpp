// A picker sizes to its label and options and keeps its selection. A press on
// its menu box opens the options as a menu; one on a segment or radio option
// chooses it.

#include <QMenu>
#include <QPainterPath>
#include <QPen>
#include <QWidget>
#include <algorithm>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/KindHosting.h"
#include "kit/input/KindHits.h"
#include "kit/layout/ControlGeometry.h"
#include "kit/layout/LayoutPass.h"
#include "kit/paint/ControlDrawing.h"
#include "kit/values/Describe.h"
#include "kit/values/LiteralText.h"

namespace zuv::kit::kinds {
namespace {

QSizeF measurePicker(LayoutPass&, const ViewData& view, ProposedSize, const LayoutScope& scope) {
    return pickerGeometry(view.as<PickerContent>(), *scope.environment, {0, 0}).size;
}

void paintPicker(QPainter& painter, const PlacedView& placed) {
    const auto& picker = placed.data().as<PickerContent>();
    const Environment& env = envOf(placed);
    const PickerGeometry g = pickerGeometry(picker, env, placed.frame.topLeft());
    drawLine(painter, picker.label, env, g.labelRect, kLeading);
    const auto selected =
        std::find_if(picker.options.begin(), picker.options.end(),
                     [&](const PickerOption& o) { return o.value == picker.selection; });
    if (!g.boxRect.isEmpty()) {
        drawBezel(painter, g.boxRect, 5, kBezelFill, kBezelLine);
        if (selected != picker.options.end()) {
            drawLine(painter, selected->label, env, g.boxRect.adjusted(8, 0, -20, 0), kLeading);
        }
        QPainterPath arrow;
        const QPointF c(g.boxRect.right() - 10, g.boxRect.center().y());
        arrow.moveTo(c + QPointF(-3, -1.5));
        arrow.lineTo(c + QPointF(0, 1.5));
        arrow.lineTo(c + QPointF(3, -1.5));
        painter.save();
        painter.setPen(
            QPen(env.resolve(Color::secondary()), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(arrow);
        painter.restore();
        return;
    }
    const bool segmented = env.controls.picker == PickerStyle::Segmented;
    for (std::size_t i = 0; i < g.optionRects.size(); ++i) {
        const bool chosen = picker.options[i].value == picker.selection;
        const QRectF& r = g.optionRects[i];
        if (segmented) {
            drawBezel(painter, r, 5, chosen ? tintOf(placed) : kBezelFill, kBezelLine);
            drawLine(painter, picker.options[i].label, env, r, Alignment::center(),
                     chosen ? std::optional(Color::white()) : std::nullopt);
        } else {
            const QRectF dot(r.x(), r.center().y() - kCheckboxSide / 2, kCheckboxSide,
                             kCheckboxSide);
            painter.save();
            painter.setPen(QPen(chosen ? tintOf(placed) : kBezelLine, 1));
            painter.setBrush(chosen ? tintOf(placed) : kBezelFill);
            painter.drawEllipse(dot.adjusted(0.5, 0.5, -0.5, -0.5));
            if (chosen) {
                painter.setBrush(Qt::white);
                painter.setPen(Qt::NoPen);
                painter.drawEllipse(dot.center(), 3, 3);
            }
            painter.restore();
            drawLine(painter, picker.options[i].label, env, r.adjusted(kCheckboxSide + 6, 0, 0, 0),
                     kLeading);
        }
    }
}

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

std::string describePicker(const ViewData& view) {
    const auto& picker = view.as<PickerContent>();
    std::string options;
    for (const auto& o : picker.options) {
        options += (options.empty() ? "" : ",") + quoted(o.value) + ":" + quoted(o.label);
    }
    return Fields()
        .addQuoted("label", picker.label)
        .addQuoted("selection", picker.selection)
        .add("options", "[" + options + "]")
        .text();
}

const KindLayout kLayout{measurePicker, placeNothing};
const KindPainter kPainter{faded<paintPicker>};
const KindHosting kHosting{.seed = seed, .fold = fold, .press = press};

}  // namespace

const KindParts kPickerKind{kLayout, kPainter, &hits::kControl, &kHosting, describePicker};

}  // namespace zuv::kit::kinds
