// A toggle sizes to its label beside the indicator, or inside a bezel for the
// button style. It keeps whether it is on; a press flips it.

#include <QPainterPath>
#include <QPen>
#include <algorithm>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/KindHosting.h"
#include "kit/input/KindHits.h"
#include "kit/layout/ControlGeometry.h"
#include "kit/layout/LayoutPass.h"
#include "kit/paint/ControlDrawing.h"
#include "kit/paint/Painters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

// Toggle: the label beside the indicator, or inside a bezel for the button style.
double toggleExtra(ToggleStyle style, double labelWidth) {
    const double gap = labelWidth > 0 ? kControlGap : 0;
    switch (style) {
        case ToggleStyle::Switch:
            return kSwitchSize.width() + gap;
        case ToggleStyle::Button:
            return 20;
        default:
            return kCheckboxSide + (labelWidth > 0 ? 6 : 0);
    }
}

QSizeF measureToggle(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                     const LayoutScope& scope) {
    const ToggleStyle style = scope.environment->controls.toggle;
    const View& label = *view.slot(SlotName::Label);
    const QSizeF labelSize =
        pass.measure(label, {less(proposal.width, toggleExtra(style, 1)), std::nullopt},
                     {scope.environment, std::nullopt});
    const double extra = toggleExtra(style, labelSize.width());
    const double indicator = style == ToggleStyle::Switch   ? kSwitchSize.height()
                             : style == ToggleStyle::Button ? fieldHeight(*scope.environment)
                                                            : kCheckboxSide;
    return {labelSize.width() + extra,
            std::max(labelSize.height() + (style == ToggleStyle::Button ? 6 : 0), indicator)};
}

void placeToggle(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                 const LayoutScope& scope, PlacedView& out) {
    const ToggleStyle style = scope.environment->controls.toggle;
    const View& label = *view.slot(SlotName::Label);
    const LayoutScope inner{scope.environment, std::nullopt};
    const ProposedSize offered{less(proposal.width, toggleExtra(style, 1)), std::nullopt};
    const QSizeF size = pass.measure(label, offered, inner);
    const double x = style == ToggleStyle::Switch   ? out.frame.x()
                     : style == ToggleStyle::Button ? out.frame.x() + 10
                                                    : out.frame.right() - size.width();
    pass.place(label, QPointF(x, out.frame.center().y() - size.height() / 2), offered, inner, out,
               SlotName::Label);
}

void paintToggle(QPainter& painter, const PlacedView& placed) {
    const bool on = placed.data().as<ToggleContent>().isOn;
    const ToggleStyle style = envOf(placed).controls.toggle;
    const QColor tint = tintOf(placed);
    const auto indicator = toggleIndicator(placed.frame, style);
    if (!indicator) {
        drawBezel(painter, placed.frame, 5, on ? tint.lighter(170) : kBezelFill, kBezelLine);
    } else if (style == ToggleStyle::Switch) {
        const double radius = indicator->height() / 2;
        drawBezel(painter, *indicator, radius, on ? tint : kTrack, Qt::transparent);
        QRectF knob(0, 0, indicator->height() - 2, indicator->height() - 2);
        knob.moveCenter(QPointF(on ? indicator->right() - radius : indicator->left() + radius,
                                indicator->center().y()));
        painter.save();
        painter.setPen(QPen(kBezelLine, 0.5));
        painter.setBrush(Qt::white);
        painter.drawEllipse(knob);
        painter.restore();
    } else {
        drawBezel(painter, *indicator, 3, on ? tint : kBezelFill, on ? tint : kBezelLine);
        if (on) {
            QPainterPath check;
            const QRectF r = indicator->adjusted(3, 3, -3, -3);
            check.moveTo(r.left(), r.center().y());
            check.lineTo(r.left() + r.width() * 0.4, r.bottom());
            check.lineTo(r.right(), r.top());
            painter.save();
            painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(check);
            painter.restore();
        }
    }
    paintChildren(painter, placed);
}

void seed(LiveNode& node) {
    node.value = node.view.data().as<ToggleContent>().isOn;
}

void fold(LiveNode& node, ShownEdit& edit) {
    edit.fold(&ToggleContent::isOn, node.valueAs<bool>());
}

PressOutcome press(const ControlPress& press) {
    if (LiveNode* node = press.node)
        change(*node, !node->valueAs<bool>(), node->view.data().as<ToggleContent>().onChange);
    return PressOutcome::Taken;
}

std::string describeToggle(const ViewData& view) {
    return Fields().flag("on", view.as<ToggleContent>().isOn).text();
}

const KindLayout kLayout{measureToggle, placeToggle};
const KindPainter kPainter{faded<paintToggle>};
const KindHosting kHosting{.seed = seed, .fold = fold, .press = press};

}  // namespace

const KindParts kToggleKind{kLayout, kPainter, &hits::kControl, &kHosting, describeToggle};

}  // namespace zuv::kit::kinds
