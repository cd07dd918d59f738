// Wrappers: padding insets, frames clamp, backgrounds and overlays take the
// content's size, and the rest leave layout to their content.

#include <algorithm>
#include <cmath>

#include "kit/layout/KindLayouts.h"

namespace zuv::kit::layouts {
namespace {

std::optional<double> inset(std::optional<double> length, double amount) {
    if (!length) return length;
    return std::max(0.0, *length - amount);
}

QSizeF measurePadding(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                      const LayoutScope& scope) {
    const EdgeInsets& insets = view.as<PaddingWrapper>().insets;
    const QSizeF content = pass.measure(
        view.content(),
        {inset(proposal.width, insets.horizontal()), inset(proposal.height, insets.vertical())},
        scope);
    return {std::max(0.0, content.width() + insets.horizontal()),
            std::max(0.0, content.height() + insets.vertical())};
}

void placePadding(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                  const LayoutScope& scope, PlacedView& out) {
    const EdgeInsets& insets = view.as<PaddingWrapper>().insets;
    pass.place(
        view.content(), out.frame.topLeft() + QPointF(insets.leading, insets.top),
        {inset(proposal.width, insets.horizontal()), inset(proposal.height, insets.vertical())},
        scope, out);
}

// One axis of a flexible frame.
struct Bounds {
    std::optional<double> minimum, ideal, maximum;

    std::optional<double> childProposal(std::optional<double> proposed) const {
        if (!proposed) return ideal;
        double length = *proposed;
        if (minimum) length = std::max(length, *minimum);
        if (maximum) length = std::min(length, *maximum);
        return length;
    }

    double answer(std::optional<double> proposed, double child) const {
        if (!proposed && ideal) return clamp(*ideal);
        const double offered = proposed.value_or(child);
        double length = child;
        if (minimum) length = std::max(*minimum, std::min(length, offered));
        if (maximum) length = std::min(*maximum, std::max(length, offered));
        return length;
    }

    double clamp(double length) const {
        if (minimum) length = std::max(length, *minimum);
        if (maximum) length = std::min(length, *maximum);
        return length;
    }
};

Bounds widthBounds(const FlexibleFrame& f) {
    return {f.minWidth, f.idealWidth, f.maxWidth};
}
Bounds heightBounds(const FlexibleFrame& f) {
    return {f.minHeight, f.idealHeight, f.maxHeight};
}

ProposedSize flexibleChildProposal(const FlexibleFrame& frame, ProposedSize proposal) {
    return {widthBounds(frame).childProposal(proposal.width),
            heightBounds(frame).childProposal(proposal.height)};
}

QSizeF measureFlexibleFrame(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                            const LayoutScope& scope) {
    const auto& frame = view.as<FlexibleFrame>();
    const QSizeF child =
        pass.measure(view.content(), flexibleChildProposal(frame, proposal), scope);
    return {widthBounds(frame).answer(proposal.width, child.width()),
            heightBounds(frame).answer(proposal.height, child.height())};
}

void placeFlexibleFrame(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                        const LayoutScope& scope, PlacedView& out) {
    const auto& frame = view.as<FlexibleFrame>();
    const ProposedSize inner = flexibleChildProposal(frame, proposal);
    const QSizeF child = pass.measure(view.content(), inner, scope);
    pass.place(view.content(), alignedOrigin(out.frame, child, frame.alignment), inner, scope, out);
}

ProposedSize fixedChildProposal(const FixedFrame& frame, ProposedSize proposal) {
    return {frame.width ? OfferedLength(*frame.width) : proposal.width,
            frame.height ? OfferedLength(*frame.height) : proposal.height};
}

QSizeF measureFixedFrame(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                         const LayoutScope& scope) {
    const auto& frame = view.as<FixedFrame>();
    if (frame.width && frame.height) {
        return {*frame.width, *frame.height};
    }
    const QSizeF child = pass.measure(view.content(), fixedChildProposal(frame, proposal), scope);
    return {frame.width.value_or(child.width()), frame.height.value_or(child.height())};
}

void placeFixedFrame(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                     const LayoutScope& scope, PlacedView& out) {
    const auto& frame = view.as<FixedFrame>();
    const ProposedSize inner = fixedChildProposal(frame, proposal);
    LayoutScope content = scope;
    content.framed = frame.width && frame.height;
    const QSizeF child = pass.measure(view.content(), inner, content);
    pass.place(view.content(), alignedOrigin(out.frame, child, frame.alignment), inner, content,
               out);
}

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

QSizeF measureEnvironment(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                          const LayoutScope& scope) {
    return pass.measure(view.content(), proposal, pass.scopeInside(view, scope));
}

void placeEnvironment(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                      const LayoutScope& scope, PlacedView& out) {
    pass.place(view.content(), out.frame.topLeft(), proposal, pass.scopeInside(view, scope), out);
}

// Offsets, scales, effects and handlers change painting or input, not layout.
void placeContent(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                  const LayoutScope& scope, PlacedView& out) {
    pass.place(view.content(), out.frame.topLeft(), proposal, scope, out);
}

}  // namespace

const KindLayout kPadding{measurePadding, placePadding, Sizing::Recomputed};
const KindLayout kFlexibleFrame{measureFlexibleFrame, placeFlexibleFrame, Sizing::Recomputed};
const KindLayout kFixedFrame{measureFixedFrame, placeFixedFrame, Sizing::Recomputed};
const KindLayout kLayer{measureLayer, placeLayer, Sizing::Recomputed};
const KindLayout kEnvironment{measureEnvironment, placeEnvironment};
const KindLayout kPassThrough{measureLayer, placeContent, Sizing::Recomputed};

}  // namespace zuv::kit::layouts
