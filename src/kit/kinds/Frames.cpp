// The frames: padding insets what it holds, a flexible frame clamps it to
// bounds and a fixed frame sets its sides.

#include <algorithm>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/layout/LayoutPass.h"
#include "kit/paint/KindPainters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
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

std::string describePadding(const ViewData& view) {
    return describe(view.as<PaddingWrapper>().insets);
}

std::string describeFlexibleFrame(const ViewData& view) {
    const auto& f = view.as<FlexibleFrame>();
    return Fields()
        .add("minWidth", f.minWidth)
        .add("idealWidth", f.idealWidth)
        .add("maxWidth", f.maxWidth)
        .add("minHeight", f.minHeight)
        .add("idealHeight", f.idealHeight)
        .add("maxHeight", f.maxHeight)
        .add("alignment", describe(f.alignment))
        .text();
}

std::string describeFixedFrame(const ViewData& view) {
    const auto& f = view.as<FixedFrame>();
    return Fields()
        .add("width", f.width)
        .add("height", f.height)
        .add("alignment", describe(f.alignment))
        .text();
}

const KindLayout kPaddingLayout{measurePadding, placePadding, Sizing::Recomputed};
const KindLayout kFlexibleFrameLayout{measureFlexibleFrame, placeFlexibleFrame, Sizing::Recomputed};
const KindLayout kFixedFrameLayout{measureFixedFrame, placeFixedFrame, Sizing::Recomputed};

}  // namespace

const KindParts kPaddingKind{kPaddingLayout, painters::kChildren, nullptr, nullptr,
                             describePadding};
const KindParts kFlexibleFrameKind{kFlexibleFrameLayout, painters::kChildren, nullptr, nullptr,
                                   describeFlexibleFrame};
const KindParts kFixedFrameKind{kFixedFrameLayout, painters::kChildren, nullptr, nullptr,
                                describeFixedFrame};

}  // namespace zuv::kit::kinds
