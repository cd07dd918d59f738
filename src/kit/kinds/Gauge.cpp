// A gauge: its label (and current value) over a bar, the bounds under it; the
// circular styles draw a ring with the current value inside.

#include <algorithm>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/input/KindHits.h"
#include "kit/layout/ControlGeometry.h"
#include "kit/layout/LayoutPass.h"
#include "kit/paint/ControlDrawing.h"
#include "kit/paint/Painters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

bool circularGauge(GaugeStyle style) {
    return style == GaugeStyle::AccessoryCircular || style == GaugeStyle::AccessoryCircularCapacity;
}

QSizeF measureGauge(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                    const LayoutScope& scope) {
    const LayoutScope inner{scope.environment, std::nullopt};
    auto slotHeight = [&](SlotName name) {
        const View* v = view.slot(name);
        return v ? pass.measure(*v, {std::nullopt, std::nullopt}, inner).height() : 0.0;
    };
    if (circularGauge(scope.environment->controls.gauge)) return {44, 44};
    const double top =
        std::max(slotHeight(SlotName::Label), slotHeight(SlotName::CurrentValueLabel));
    const double bottom =
        std::max(slotHeight(SlotName::MinimumValueLabel), slotHeight(SlotName::MaximumValueLabel));
    return {proposal.width.value_or(kDefaultControlWidth),
            kBarThickness + (top > 0 ? top + 4 : 0) + (bottom > 0 ? bottom + 2 : 0)};
}

void placeGauge(LayoutPass& pass, const ViewData& view, ProposedSize, const LayoutScope& scope,
                PlacedView& out) {
    const LayoutScope inner{scope.environment, std::nullopt};
    const ProposedSize free{std::nullopt, std::nullopt};
    auto sizeOf = [&](SlotName name) {
        const View* v = view.slot(name);
        return v ? pass.measure(*v, free, inner) : QSizeF(0, 0);
    };
    const bool circular = circularGauge(scope.environment->controls.gauge);
    const double top = circular ? 0
                                : std::max(sizeOf(SlotName::Label).height(),
                                           sizeOf(SlotName::CurrentValueLabel).height());
    const QRectF f = out.frame;
    const struct {
        SlotName name;
        QPointF at;
    } rows[] = {
        {SlotName::Label, f.topLeft()},
        {SlotName::CurrentValueLabel,
         circular ? f.center() - QPointF(sizeOf(SlotName::CurrentValueLabel).width() / 2,
                                         sizeOf(SlotName::CurrentValueLabel).height() / 2)
                  : QPointF(f.right() - sizeOf(SlotName::CurrentValueLabel).width(), f.top())},
        {SlotName::MinimumValueLabel,
         QPointF(f.left(), f.top() + top + (top > 0 ? 4 : 0) + kBarThickness + 2)},
        {SlotName::MaximumValueLabel,
         QPointF(f.right() - sizeOf(SlotName::MaximumValueLabel).width(),
                 f.top() + top + (top > 0 ? 4 : 0) + kBarThickness + 2)},
    };
    for (const auto& row : rows) {
        const View* v = view.slot(row.name);
        if (!v || (circular && row.name != SlotName::CurrentValueLabel)) continue;
        pass.place(*v, row.at, free, inner, out, row.name);
    }
}

void paintGauge(QPainter& painter, const PlacedView& placed) {
    const auto& gauge = placed.data().as<GaugeContent>();
    const double done = fraction(gauge.value, gauge.minimum, gauge.maximum);
    const GaugeStyle style = envOf(placed).controls.gauge;
    const QRectF& f = placed.frame;
    if (style == GaugeStyle::AccessoryCircular || style == GaugeStyle::AccessoryCircularCapacity) {
        paintRing(painter, f.adjusted(3, 3, -3, -3), done, tintOf(placed),
                  style == GaugeStyle::AccessoryCircular ? 270 : 360);
    } else {
        // The bar sits under the label row, or at the top when there is none.
        double barTop = f.y();
        for (const auto& child : placed.children) {
            if (child.slot == SlotName::Label || child.slot == SlotName::CurrentValueLabel) {
                barTop = std::max(barTop, child.frame.bottom() + 4);
            }
        }
        paintBar(painter, QRectF(f.x(), barTop, f.width(), kBarThickness), done, tintOf(placed));
    }
    paintChildren(painter, placed);
}

std::string describeGauge(const ViewData& view) {
    const auto& gauge = view.as<GaugeContent>();
    return Fields()
        .add("value", gauge.value)
        .add("range", formatNumber(gauge.minimum) + "..." + formatNumber(gauge.maximum))
        .text();
}

const KindLayout kLayout{measureGauge, placeGauge};
const KindPainter kPainter{paintGauge};

}  // namespace

const KindParts kGaugeKind{kLayout, kPainter, &hits::kControl, nullptr, describeGauge};

}  // namespace zuv::kit::kinds
