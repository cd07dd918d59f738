// A gradient fills what it is offered with its colours.

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/input/KindHits.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/GradientBrush.h"
#include "kit/paint_context/PaintContext.h"

namespace zuv::kit::kinds {
namespace {

void paintGradient(QPainter& painter, const PlacedView& placed) {
    painter.fillRect(placed.frame, gradientBrush(placed.data().as<GradientContent>().fill,
                                                 placed.frame, *placed.environment));
}

std::string describeGradient(const ViewData& view) {
    return view.as<GradientContent>().fill.describe();
}

const KindPainter kPainter{paintGradient};

}  // namespace

const KindParts kGradientKind{layouts::kGreedy, kPainter, &hits::kSolid, nullptr, describeGradient};

}  // namespace zuv::kit::kinds
