// A colour fills what it is offered, takes hits unless it is clear, and its
// colour animates.

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/PresentedValues.h"
#include "kit/input/KindHits.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint_context/PaintContext.h"

namespace zuv::kit::kinds {
namespace {

void paintColor(QPainter& painter, const PlacedView& placed) {
    painter.fillRect(placed.frame,
                     placed.environment->resolve(placed.data().as<ColorContent>().color));
}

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

std::string describeColor(const ViewData& view) {
    return view.as<ColorContent>().color.describe();
}

const KindPainter kPainter{paintColor};
const KindHits kHits{.solidAt = visible};
const KindHosting kHosting =
    animatedPayload<ColorContent, Color, &AnimatedProperties::color, colorOf, setColor>();

}  // namespace

const KindParts kColorKind{layouts::kGreedy, kPainter, &kHits, &kHosting, describeColor};

}  // namespace zuv::kit::kinds
