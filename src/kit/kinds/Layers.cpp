// Backgrounds and overlays: a layer sized to what it holds, drawn below or
// above it; a background's content takes hits before its layer.

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/input/KindHits.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/Painters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

void paintBackground(QPainter& painter, const PlacedView& placed) {
    if (placed.children.size() > 1) paintPlaced(painter, placed.children[1]);
    paintPlaced(painter, placed.content());
}

void paintOverlay(QPainter& painter, const PlacedView& placed) {
    paintPlaced(painter, placed.content());
    if (placed.children.size() > 1) paintPlaced(painter, placed.children[1]);
}

std::string describeLayer(const ViewData& view) {
    return Fields().add("alignment", describe(view.as<LayerWrapper>().alignment)).text();
}

const KindPainter kBackgroundPainter{paintBackground};
const KindPainter kOverlayPainter{paintOverlay};
const KindHits kBackgroundHits{.firstChildOnTop = true};

}  // namespace

const KindParts kBackgroundKind{layouts::kLayer, kBackgroundPainter, &kBackgroundHits, nullptr,
                                describeLayer};
const KindParts kOverlayKind{layouts::kLayer, kOverlayPainter, nullptr, nullptr, describeLayer};

}  // namespace zuv::kit::kinds
