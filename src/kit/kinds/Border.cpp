// A border strokes the inside of its frame over what it holds.

#include <QPen>
#include <algorithm>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/Painters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

void paintBorder(QPainter& painter, const PlacedView& placed) {
    paintChildren(painter, placed);
    const auto& border = placed.data().as<BorderWrapper>();
    if (border.width <= 0) return;
    const double half = std::min({border.width, placed.frame.width(), placed.frame.height()}) / 2;
    QPen pen(placed.environment->resolve(border.color), 2 * half, Qt::SolidLine, Qt::FlatCap,
             Qt::MiterJoin);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(placed.frame.adjusted(half, half, -half, -half));
    painter.restore();
}

std::string describeBorder(const ViewData& view) {
    const auto& b = view.as<BorderWrapper>();
    return Fields().add("color", b.color.describe()).add("width", b.width).text();
}

const KindPainter kPainter{paintBorder};

}  // namespace

const KindParts kBorderKind{layouts::kPassThrough, kPainter, nullptr, nullptr, describeBorder};

}  // namespace zuv::kit::kinds
