// Controls: fields and sliders take the width offered, toggles, pickers and
// buttons size to their labels.

#include <algorithm>

#include "kit/layout/ControlGeometry.h"
#include "kit/layout/KindLayouts.h"

namespace zuv::kit::layouts {
namespace {

constexpr double kDefaultControlWidth = 120;

void placeNothing(LayoutPass&, const ViewData&, ProposedSize, const LayoutScope&, PlacedView&) {}

QSizeF measureField(LayoutPass&, const ViewData&, ProposedSize proposal, const LayoutScope& scope) {
    return {proposal.width.value_or(kDefaultControlWidth), fieldHeight(*scope.environment)};
}

QSizeF measureSlider(LayoutPass&, const ViewData&, ProposedSize proposal, const LayoutScope&) {
    return {proposal.width.value_or(kDefaultControlWidth), 20};
}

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

QSizeF measurePicker(LayoutPass&, const ViewData& view, ProposedSize, const LayoutScope& scope) {
    return pickerGeometry(view.as<PickerContent>(), *scope.environment, {0, 0}).size;
}

QSizeF measureProgress(LayoutPass&, const ViewData& view, ProposedSize proposal,
                       const LayoutScope& scope) {
    const auto& progress = view.as<ProgressContent>();
    const QSizeF label = singleLineSize(progress.label, *scope.environment);
    if (circularProgress(progress, scope.environment->controls.progress)) {
        if (scope.framed && progress.label.empty() && proposal.width && proposal.height) {
            const double side = std::min(*proposal.width, *proposal.height);
            return {side, side};
        }
        return {kSpinnerSide + (label.width() > 0 ? kControlGap + label.width() : 0),
                std::max(kSpinnerSide, label.height())};
    }
    return {proposal.width.value_or(std::max(kDefaultControlWidth, label.width())),
            kBarThickness + (label.height() > 0 ? label.height() + 4 : 0)};
}

bool circularGauge(GaugeStyle style) {
    return style == GaugeStyle::AccessoryCircular || style == GaugeStyle::AccessoryCircularCapacity;
}

// A gauge: its label (and current value) over a bar, the bounds under it; the
// circular styles draw a ring with the current value inside.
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

struct BezelInsets {
    double horizontal;
    double vertical;
};

BezelInsets buttonInsets(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Borderless:
        case ButtonStyle::Plain:
        case ButtonStyle::Link:
            return {0, 0};
        default:
            return {10, 3};
    }
}

// How much smaller or larger than regular a control size draws its label.
double controlScale(ControlSize size) {
    static constexpr double scales[] = {0.75, 0.87, 1.0, 1.15, 1.3};
    return scales[static_cast<int>(size)];
}

Font scaledFont(const Font& font, double factor) {
    if (font.kind == Font::Kind::Custom) {
        Font scaled = font;
        scaled.size = font.pointSize() * factor;
        return scaled;
    }
    Font scaled = Font::system(font.pointSize() * factor, font.effectiveWeight());
    scaled.italic = font.italic;
    scaled.monospaced = font.monospaced;
    return scaled;
}

// Labels on a prominent bezel are white; borderless and link buttons take the
// tint, destructive ones red; a control size other than regular scales the font.
LayoutScope buttonLabelScope(LayoutPass& pass, const ViewData& view, const LayoutScope& scope) {
    const Environment& env = *scope.environment;
    EnvironmentPatch patch;
    if (env.controls.controlSize != ControlSize::Regular)
        patch.font = scaledFont(env.font, controlScale(env.controls.controlSize));
    if (view.as<ButtonContent>().role == ButtonRole::Destructive) {
        patch.foreground = Color::rgb(1, 0.23, 0.19);
    }
    switch (env.controls.button) {
        case ButtonStyle::BorderedProminent:
            patch.foreground = Color::white();
            break;
        case ButtonStyle::Borderless:
        case ButtonStyle::Link:
            if (!patch.foreground) patch.foreground = env.tintColor();
            break;
        default:
            break;
    }
    return pass.derivedScope(view, patch, {scope.environment, std::nullopt});
}

QSizeF measureButton(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                     const LayoutScope& scope) {
    const BezelInsets insets = buttonInsets(scope.environment->controls.button);
    const LayoutScope inner = buttonLabelScope(pass, view, scope);
    const QSizeF label = pass.measure(
        *view.slot(SlotName::Label),
        {less(proposal.width, 2 * insets.horizontal), less(proposal.height, 2 * insets.vertical)},
        inner);
    const double minimumHeight = insets.vertical > 0 ? fieldHeight(*inner.environment) : 0;
    return {label.width() + 2 * insets.horizontal,
            std::max(label.height() + 2 * insets.vertical, minimumHeight)};
}

void placeButton(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                 const LayoutScope& scope, PlacedView& out) {
    const BezelInsets insets = buttonInsets(scope.environment->controls.button);
    const ProposedSize offered{less(proposal.width, 2 * insets.horizontal),
                               less(proposal.height, 2 * insets.vertical)};
    const LayoutScope inner = buttonLabelScope(pass, view, scope);
    const QSizeF label = pass.measure(*view.slot(SlotName::Label), offered, inner);
    pass.place(*view.slot(SlotName::Label), alignedOrigin(out.frame, label, Alignment::center()),
               offered, inner, out, SlotName::Label);
}

}  // namespace

const KindLayout kTextField{measureField, placeNothing};
const KindLayout kToggle{measureToggle, placeToggle};
const KindLayout kSlider{measureSlider, placeNothing};
const KindLayout kPicker{measurePicker, placeNothing};
const KindLayout kProgress{measureProgress, placeNothing};
const KindLayout kGauge{measureGauge, placeGauge};
const KindLayout kButton{measureButton, placeButton};

}  // namespace zuv::kit::layouts
