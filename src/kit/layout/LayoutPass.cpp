#include "kit/layout/LayoutPass.h"

#include <algorithm>
#include <cmath>

#include "kit/KindEntry.h"
#include "kit/layout/LayoutEngine.h"

namespace zuv::kit {
namespace {

// Unspecified lengths compare as NaN never could: use a sentinel.
constexpr double kUnspecified = -1;

double lengthKey(OfferedLength length) {
    return length.value_or(kUnspecified);
}

}  // namespace

LayoutPass::LayoutPass(const Environment& root) : root_(std::make_shared<const Environment>(root)) {
    owners_[root_.get()] = root_;
}

MeasureKey LayoutPass::keyOf(ProposedSize proposal, const LayoutScope& scope) {
    return {scope.environment, lengthKey(proposal.width), lengthKey(proposal.height),
            scope.stackAxis ? static_cast<int>(*scope.stackAxis) : -1, scope.framed};
}

std::shared_ptr<const PreparedText> LayoutPass::text(const ViewData& view, ProposedSize proposal,
                                                     const LayoutScope& scope) {
    const MeasureKey key = keyOf(proposal, scope);
    if (const MeasureAnswer* kept = cache_.find(view, key); kept && kept->text) return kept->text;
    const auto& content = view.as<TextContent>();
    MeasureAnswer& unwrapped = cache_.answer(view, keyOf({}, scope));
    if (!unwrapped.text) {
        unwrapped.text =
            PreparedText::make(content, *scope.environment, std::nullopt, std::nullopt);
    }
    const std::shared_ptr<const PreparedText> ideal = unwrapped.text;
    auto fits = [](std::optional<double> offered, double length) {
        return !offered || *offered >= length;
    };
    // The first line always shows, so a one-line text that fits across fits any height.
    const bool tallEnough =
        ideal->lineCount() <= 1 || fits(proposal.height, ideal->size().height());
    auto laidOut =
        fits(proposal.width, ideal->size().width()) && tallEnough
            ? ideal
            : PreparedText::make(content, *scope.environment, proposal.width, proposal.height);
    return cache_.answer(view, key).text = std::move(laidOut);
}

QSizeF LayoutPass::measure(const View& view, ProposedSize proposal, const LayoutScope& scope) {
    proposal = proposal.sanitized();
    const KindLayout& layout = kindEntry(view.kind()).parts.layout;
    // Answers are lengths ≥ 0; NaN from hostile arithmetic becomes 0.
    auto answer = [&] {
        const QSizeF size = layout.measure(*this, view.data(), proposal, scope);
        return QSizeF(std::isnan(size.width()) ? 0 : std::max(0.0, size.width()),
                      std::isnan(size.height()) ? 0 : std::max(0.0, size.height()));
    };
    if (layout.sizing == Sizing::Recomputed) return answer();
    const MeasureKey key = keyOf(proposal, scope);
    if (const MeasureAnswer* kept = cache_.find(view.data(), key); kept && kept->measured()) {
        return kept->size;
    }
    const QSizeF size = answer();
    cache_.answer(view.data(), key).size = size;
    return size;
}

void LayoutPass::placeInto(PlacedView& placed, ProposedSize proposal, const LayoutScope& scope) {
    placed.environment = shared(scope.environment);
    placed.children.reserve(placed.data().children.size() + placed.data().slotViews.size());
    kindEntry(placed.kind()).parts.layout.place(*this, placed.data(), proposal, scope, placed);
}

PlacedView& LayoutPass::place(const View& view, QPointF origin, ProposedSize proposal,
                              const LayoutScope& scope, PlacedView& parent,
                              std::optional<SlotName> slot) {
    proposal = proposal.sanitized();
    // Placing fills in the new child's own children, never its siblings.
    PlacedView& placed = parent.children.emplace_back();
    placed.view = view;
    placed.slot = slot;
    placed.frame = QRectF(origin, measure(view, proposal, scope));
    placeInto(placed, proposal, scope);
    return placed;
}

PlacedView LayoutPass::placeRoot(const View& view, ProposedSize proposal) {
    proposal = proposal.sanitized();
    PlacedView placed;
    placed.view = view;
    const QSizeF size = measure(view, proposal, rootScope());
    // Like a window hosting it, the root is centred in what it was offered.
    auto centred = [](std::optional<double> offered, double length) {
        const double free = offered ? (*offered - length) / 2 : 0;
        return std::isfinite(free) ? free : 0;
    };
    placed.frame = QRectF(
        QPointF(centred(proposal.width, size.width()), centred(proposal.height, size.height())),
        size);
    placeInto(placed, proposal, rootScope());
    return placed;
}

LayoutScope LayoutPass::scopeInside(const ViewData& wrapper, const LayoutScope& outer) {
    return derivedScope(wrapper, wrapper.as<EnvironmentWrapper>().patch, outer);
}

LayoutScope LayoutPass::derivedScope(const ViewData& owner, const EnvironmentPatch& patch,
                                     const LayoutScope& outer) {
    auto& slot = environments_[{outer.environment, &owner}];
    if (!slot) {
        slot = std::make_shared<const Environment>(patch.applied(*outer.environment));
        owners_[slot.get()] = slot;
    }
    return {slot.get(), outer.stackAxis, outer.framed};
}

const std::shared_ptr<const Environment>& LayoutPass::shared(const Environment* environment) {
    if (!lastShared_ || lastShared_->get() != environment) lastShared_ = &owners_.at(environment);
    return *lastShared_;
}

QPointF alignedOrigin(const QRectF& frame, QSizeF size, Alignment alignment) {
    return {frame.x() + (frame.width() - size.width()) * alignmentFraction(alignment.horizontal),
            frame.y() + (frame.height() - size.height()) * alignmentFraction(alignment.vertical)};
}

void placeNothing(LayoutPass&, const ViewData&, ProposedSize, const LayoutScope&, PlacedView&) {}

std::optional<double> less(std::optional<double> length, double amount) {
    if (!length) return length;
    return std::max(0.0, *length - amount);
}

LayoutEngine::LayoutEngine(Environment root) : root_(std::move(root)) {}

QSizeF LayoutEngine::sizeThatFits(const View& view, ProposedSize proposal) const {
    LayoutPass pass(root_);
    return pass.measure(view, proposal, pass.rootScope());
}

PlacedView LayoutEngine::layout(const View& view, QSizeF available) const {
    LayoutPass pass(root_);
    return pass.placeRoot(view, ProposedSize::of(available));
}

}  // namespace zuv::kit
