#include "platform/views/Layout/LayoutPass.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

#include "platform/views/Layout/LayoutEngine.h"

namespace zuv::platform::views {
namespace {

// Unspecified proposals hash and compare as NaN never could: use a sentinel.
constexpr double kUnspecified = -1;

double lengthKey(const std::optional<double>& length) {
    return length ? *length : kUnspecified;
}

}  // namespace

std::size_t LayoutPass::KeyHash::operator()(const Key& key) const {
    // Multiply-xorshift over the raw bits: cheap, and spreads the pointers' low zero bits.
    std::uint64_t h = 0;
    auto mix = [&h](std::uint64_t v) {
        h = (h ^ v) * 0x9e3779b97f4a7c15ULL;
        h ^= h >> 29;
    };
    mix(reinterpret_cast<std::uintptr_t>(key.view));
    mix(reinterpret_cast<std::uintptr_t>(key.environment));
    mix(static_cast<std::uint64_t>(key.axis + 1));
    mix(std::bit_cast<std::uint64_t>(key.width));
    mix(std::bit_cast<std::uint64_t>(key.height));
    return static_cast<std::size_t>(h);
}

LayoutPass::LayoutPass(const Environment& root) : root_(std::make_shared<const Environment>(root)) {
    owners_[root_.get()] = root_;
    sizes_.reserve(1024);
}

LayoutPass::Key LayoutPass::keyOf(const ViewData& view, ProposedSize proposal,
                                  const LayoutScope& scope) const {
    return {&view, scope.environment, scope.stackAxis ? static_cast<int>(*scope.stackAxis) : -1,
            lengthKey(proposal.width), lengthKey(proposal.height)};
}

std::shared_ptr<const PreparedText> LayoutPass::text(const ViewData& view, ProposedSize proposal,
                                                     const LayoutScope& scope) {
    auto& found = texts_[keyOf(view, proposal, scope)];
    if (found) return found;
    const auto& content = view.as<TextContent>();
    auto& ideal = texts_[keyOf(view, {}, scope)];
    if (!ideal) ideal = PreparedText::make(content, *scope.environment, std::nullopt, std::nullopt);
    auto fits = [](std::optional<double> offered, double length) {
        return !offered || *offered >= length;
    };
    // The first line always shows, so a one-line text that fits across fits any height.
    const bool tallEnough =
        ideal->lineCount() <= 1 || fits(proposal.height, ideal->size().height());
    if (fits(proposal.width, ideal->size().width()) && tallEnough) {
        found = ideal;
    } else {
        found = PreparedText::make(content, *scope.environment, proposal.width, proposal.height);
    }
    return found;
}

QSizeF LayoutPass::measure(const View& view, ProposedSize proposal, const LayoutScope& scope) {
    proposal = proposal.sanitized();
    const Key key = keyOf(view.data(), proposal, scope);
    if (const auto found = sizes_.find(key); found != sizes_.end()) return found->second;
    QSizeF size = layoutOf(view.kind()).measure(*this, view.data(), proposal, scope);
    // Answers are lengths ≥ 0; NaN from hostile arithmetic becomes 0.
    size = QSizeF(std::isnan(size.width()) ? 0 : std::max(0.0, size.width()),
                  std::isnan(size.height()) ? 0 : std::max(0.0, size.height()));
    sizes_.emplace(key, size);
    return size;
}

void LayoutPass::placeInto(PlacedView& placed, ProposedSize proposal, const LayoutScope& scope) {
    placed.environment = shared(scope.environment);
    layoutOf(placed.kind()).place(*this, placed.data(), proposal, scope, placed);
}

PlacedView& LayoutPass::place(const View& view, QPointF origin, ProposedSize proposal,
                              const LayoutScope& scope, PlacedView& parent,
                              std::optional<SlotName> slot) {
    proposal = proposal.sanitized();
    PlacedView placed;
    placed.view = view;
    placed.slot = slot;
    placed.frame = QRectF(origin, measure(view, proposal, scope));
    placeInto(placed, proposal, scope);
    parent.children.push_back(std::move(placed));
    return parent.children.back();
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
    return {slot.get(), outer.stackAxis};
}

std::shared_ptr<const Environment> LayoutPass::shared(const Environment* environment) const {
    return owners_.at(environment);
}

QPointF alignedOrigin(const QRectF& frame, QSizeF size, Alignment alignment) {
    return {frame.x() + (frame.width() - size.width()) * alignmentFraction(alignment.horizontal),
            frame.y() + (frame.height() - size.height()) * alignmentFraction(alignment.vertical)};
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

}  // namespace zuv::platform::views
