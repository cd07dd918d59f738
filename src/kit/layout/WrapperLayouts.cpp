// The layouts several wrappers share: backgrounds and overlays take the
// content's size, and the rest leave layout to their content.

#include "kit/layout/KindLayouts.h"

namespace zuv::kit::layouts {
namespace {

QSizeF measureLayer(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                    const LayoutScope& scope) {
    return pass.measure(view.content(), proposal, scope);
}

void placeLayer(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                const LayoutScope& scope, PlacedView& out) {
    pass.place(view.content(), out.frame.topLeft(), proposal, scope, out);
    // The layer is offered exactly the content's size and aligned on it.
    const View& layer = *view.slot(SlotName::Layer);
    const LayoutScope layerScope{scope.environment, std::nullopt};
    const ProposedSize offered = ProposedSize::of(out.frame.size());
    const QSizeF size = pass.measure(layer, offered, layerScope);
    pass.place(layer, alignedOrigin(out.frame, size, view.as<LayerWrapper>().alignment), offered,
               layerScope, out, SlotName::Layer);
}

// Offsets, scales, effects and handlers change painting or input, not layout.
void placeContent(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                  const LayoutScope& scope, PlacedView& out) {
    pass.place(view.content(), out.frame.topLeft(), proposal, scope, out);
}

}  // namespace

const KindLayout kLayer{measureLayer, placeLayer, Sizing::Recomputed};
const KindLayout kPassThrough{measureLayer, placeContent, Sizing::Recomputed};

}  // namespace zuv::kit::layouts
