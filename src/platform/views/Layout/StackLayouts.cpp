// Stacks offer space to their children from the least to the most flexible,
// each taking a fair share of what is left.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/views/Layout/KindLayouts.h"

namespace zuv::platform::views::layouts {
namespace {

struct StackPlan {
    std::vector<const View*> members;     // empty views take neither space nor spacing
    std::vector<ProposedSize> proposals;  // what each member was offered
    std::vector<QSizeF> sizes;
    QSizeF total;
};

StackPlan planStack(LayoutPass& pass, const std::vector<View>& children, Axis axis, double spacing,
                    ProposedSize proposal, const LayoutScope& scope) {
    StackPlan plan;
    for (const auto& child : children) {
        if (child.kind() != ViewKind::Empty) plan.members.push_back(&child);
    }
    const auto count = plan.members.size();
    plan.sizes.resize(count);
    plan.proposals.resize(count);
    if (count == 0) return plan;
    const double spacingTotal = spacing * static_cast<double>(count - 1);
    const auto crossProposal = proposal.across(axis);

    if (const auto available = proposal.along(axis)) {
        std::vector<double> flexibility(count);
        for (std::size_t i = 0; i < count; ++i) {
            const double least = along(
                pass.measure(*plan.members[i], ProposedSize::make(axis, 0.0, crossProposal), scope),
                axis);
            const double most =
                along(pass.measure(*plan.members[i],
                                   ProposedSize::make(axis, INFINITY, crossProposal), scope),
                      axis);
            const double flex = most - least;
            flexibility[i] = std::isnan(flex) ? INFINITY : flex;
        }
        std::vector<std::size_t> order(count);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return flexibility[a] < flexibility[b];
        });
        double remaining = std::max(0.0, *available - spacingTotal);
        std::size_t left = count;
        for (const auto index : order) {
            const double share = remaining / static_cast<double>(left--);
            plan.proposals[index] = ProposedSize::make(axis, share, crossProposal);
            plan.sizes[index] = pass.measure(*plan.members[index], plan.proposals[index], scope);
            remaining = std::max(0.0, remaining - along(plan.sizes[index], axis));
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            plan.proposals[i] = ProposedSize::make(axis, std::nullopt, crossProposal);
            plan.sizes[i] = pass.measure(*plan.members[i], plan.proposals[i], scope);
        }
    }
    double length = spacingTotal;
    double thickness = 0;
    for (const auto& size : plan.sizes) {
        length += along(size, axis);
        thickness = std::max(thickness, across(size, axis));
    }
    plan.total = sizeAlong(axis, length, thickness);
    return plan;
}

LayoutScope stackScope(const LayoutScope& scope, Axis axis) {
    return {scope.environment, axis};
}

double spacingOf(const ViewData& view) {
    return view.as<StackContent>().spacing.value_or(kDefaultSpacing);
}

template <Axis axis>
QSizeF measureAxisStack(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                        const LayoutScope& scope) {
    return measureStack(pass, view.children, axis, spacingOf(view), proposal, scope);
}

template <Axis axis>
void placeAxisStack(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                    const LayoutScope& scope, PlacedView& out) {
    placeStack(pass, view.children, axis, spacingOf(view), view.as<StackContent>().alignment,
               proposal, scope, out);
}

QSizeF measureZStack(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                     const LayoutScope& scope) {
    const LayoutScope inner{scope.environment, std::nullopt};
    QSizeF size(0, 0);
    for (const auto& child : view.children) {
        size = size.expandedTo(pass.measure(child, proposal, inner));
    }
    return size;
}

void placeZStack(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                 const LayoutScope& scope, PlacedView& out) {
    const LayoutScope inner{scope.environment, std::nullopt};
    const Alignment alignment = view.as<StackContent>().alignment;
    for (const auto& child : view.children) {
        const QSizeF size = pass.measure(child, proposal, inner);
        pass.place(child, alignedOrigin(out.frame, size, alignment), proposal, inner, out);
    }
}

QSizeF measureGroup(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                    const LayoutScope& scope) {
    return measureStack(pass, view.children, Axis::Vertical, kDefaultSpacing, proposal, scope);
}

void placeGroup(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                const LayoutScope& scope, PlacedView& out) {
    placeStack(pass, view.children, Axis::Vertical, kDefaultSpacing, Alignment::center(), proposal,
               scope, out);
}

// A navigation stack fills what it is offered and centres its root page.
QSizeF measureNavigationStack(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                              const LayoutScope& scope) {
    const QSizeF root = pass.measure(view.content(), proposal, {scope.environment, std::nullopt});
    return {proposal.width.value_or(root.width()), proposal.height.value_or(root.height())};
}

void placeNavigationStack(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                          const LayoutScope& scope, PlacedView& out) {
    const LayoutScope inner{scope.environment, std::nullopt};
    const QSizeF root = pass.measure(view.content(), proposal, inner);
    pass.place(view.content(), alignedOrigin(out.frame, root, Alignment::center()), proposal, inner,
               out);
}

}  // namespace

QSizeF measureStack(LayoutPass& pass, const std::vector<View>& children, Axis axis, double spacing,
                    ProposedSize proposal, const LayoutScope& scope) {
    return planStack(pass, children, axis, spacing, proposal, stackScope(scope, axis)).total;
}

void placeStack(LayoutPass& pass, const std::vector<View>& children, Axis axis, double spacing,
                Alignment alignment, ProposedSize proposal, const LayoutScope& scope,
                PlacedView& out) {
    const LayoutScope inner = stackScope(scope, axis);
    const StackPlan plan = planStack(pass, children, axis, spacing, proposal, inner);
    const double crossFraction = axis == Axis::Horizontal ? alignmentFraction(alignment.vertical)
                                                          : alignmentFraction(alignment.horizontal);
    const double thickness = across(out.frame.size(), axis);
    double cursor = axis == Axis::Horizontal ? out.frame.x() : out.frame.y();
    const double crossStart = axis == Axis::Horizontal ? out.frame.y() : out.frame.x();
    for (std::size_t i = 0; i < plan.members.size(); ++i) {
        const QSizeF size = plan.sizes[i];
        const double cross = crossStart + (thickness - across(size, axis)) * crossFraction;
        const QPointF origin =
            axis == Axis::Horizontal ? QPointF(cursor, cross) : QPointF(cross, cursor);
        pass.place(*plan.members[i], origin, plan.proposals[i], inner, out);
        cursor += along(size, axis) + spacing;
    }
}

const KindLayout kHStack{measureAxisStack<Axis::Horizontal>, placeAxisStack<Axis::Horizontal>};
const KindLayout kVStack{measureAxisStack<Axis::Vertical>, placeAxisStack<Axis::Vertical>};
const KindLayout kZStack{measureZStack, placeZStack};
const KindLayout kGroup{measureGroup, placeGroup};
const KindLayout kNavigationStack{measureNavigationStack, placeNavigationStack};

}  // namespace zuv::platform::views::layouts
