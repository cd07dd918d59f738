// A colour takes hits unless it is clear; its colour animates.

#include "kit/host/PresentedValues.h"
#include "kit/input/KindHits.h"
#include "kit/kinds/KindHooks.h"

namespace zuv::kit::kinds {
namespace {

bool visible(const PlacedView& node, QPointF) {
    const Color& color = node.data().as<ColorContent>().color;
    return color.role != Color::Role::Clear && color.alpha > 0;
}

Color colorOf(const ColorContent& content) {
    return content.color;
}

void setColor(ColorContent& content, const Color& shown) {
    content.color = shown;
}

}  // namespace

const KindHits kColorHits{.solidAt = visible};

const KindHosting kColor =
    animatedPayload<ColorContent, Color, &AnimatedProperties::color, colorOf, setColor>();

}  // namespace zuv::kit::kinds
