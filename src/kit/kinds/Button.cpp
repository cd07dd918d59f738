// A button sizes to its label, inside a bezel unless its style has none. A
// press runs its action, even on a button drawn without a live node behind it.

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

void paintButton(QPainter& painter, const PlacedView& placed) {
    const Environment& env = envOf(placed);
    const ControlStyles& styles = env.controls;
    const double height = placed.frame.height();
    double radius = 5;
    switch (styles.buttonBorderShape) {
        case ButtonBorderShape::Capsule:
        case ButtonBorderShape::Circle:
            radius = height / 2;
            break;
        case ButtonBorderShape::RoundedRectangle:
            radius = styles.buttonCornerRadius.value_or(5);
            break;
        case ButtonBorderShape::Automatic:
            break;
    }
    switch (styles.button) {
        case ButtonStyle::Automatic:
        case ButtonStyle::Bordered:
            drawBezel(painter, placed.frame, radius, kBezelFill, kBezelLine);
            break;
        case ButtonStyle::BorderedProminent:
            drawBezel(painter, placed.frame, radius, tintOf(placed), Qt::transparent);
            break;
        default:
            break;
    }
    paintChildren(painter, placed);
}

PressOutcome press(const ControlPress& press) {
    if (press.node)
        fire(press.node->host, press.node->view.data().as<ButtonContent>().action);
    else if (const auto action = press.placed.data().as<ButtonContent>().action)
        action();
    return PressOutcome::Taken;
}

std::string describeButton(const ViewData& view) {
    const auto& button = view.as<ButtonContent>();
    static const char* const roles[] = {"none", "destructive", "cancel"};
    return button.role == ButtonRole::None
               ? std::string()
               : Fields().add("role", roles[static_cast<int>(button.role)]).text();
}

const KindLayout kLayout{measureButton, placeButton};
const KindPainter kPainter{faded<paintButton>};
const KindHosting kHosting{.press = press};

}  // namespace

const KindParts kButtonKind{kLayout, kPainter, &hits::kControl, &kHosting, describeButton};

}  // namespace zuv::kit::kinds
