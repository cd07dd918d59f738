// Stacking along an axis, for the stacks and the containers built from them:
// space is offered to the children from the least to the most flexible, each
// taking a fair share of what is left.

#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/layout/KindLayouts.h"

namespace zuv::kit::layouts {
namespace {

struct StackMember {
    const View* view;
    ProposedSize proposal;  // what it was offered
    QSizeF size;
};

struct StackPlan {
    std::vector<StackMember> members;  // empty views take neither space nor spacing
    QSizeF total;
};

StackPlan planStack(LayoutPass& pass, const std::vector<View>& children, Axis axis, double spacing,
                    ProposedSize proposal, const LayoutScope& scope) {
    StackPlan plan;
    plan.members.reserve(children.size());
    for (const auto& child : children) {
        if (child.kind() != ViewKind::Empty) plan.members.push_back({&child, {}, {}});
    }
    const auto count = plan.members.size();
    if (count == 0) return plan;
    const double spacingTotal = spacing * static_cast<double>(count - 1);
    const auto crossProposal = proposal.across(axis);

    if (const auto available = proposal.along(axis)) {
        // Least flexible first; among equals, in order.
        std::vector<std::pair<double, std::size_t>> order(count);
        for (std::size_t i = 0; i < count; ++i) {
            const View& view = *plan.members[i].view;
            const double least = along(
                pass.measure(view, ProposedSize::make(axis, 0.0, crossProposal), scope), axis);
            const double most = along(
                pass.measure(view, ProposedSize::make(axis, INFINITY, crossProposal), scope), axis);
            const double flex = most - least;
            order[i] = {std::isnan(flex) ? INFINITY : flex, i};
        }
        std::sort(order.begin(), order.end());
        double remaining = std::max(0.0, *available - spacingTotal);
        std::size_t left = count;
        for (const auto& [flexibility, index] : order) {
            StackMember& member = plan.members[index];
            const double share = remaining / static_cast<double>(left--);
            member.proposal = ProposedSize::make(axis, share, crossProposal);
            member.size = pass.measure(*member.view, member.proposal, scope);
            remaining = std::max(0.0, remaining - along(member.size, axis));
        }
    } else {
        for (auto& member : plan.members) {
            member.proposal = ProposedSize::make(axis, std::nullopt, crossProposal);
            member.size = pass.measure(*member.view, member.proposal, scope);
        }
    }
    double length = spacingTotal;
    double thickness = 0;
    for (const auto& member : plan.members) {
        length += along(member.size, axis);
        thickness = std::max(thickness, across(member.size, axis));
    }
    plan.total = sizeAlong(axis, length, thickness);
    return plan;
}

LayoutScope stackScope(const LayoutScope& scope, Axis axis) {
    return {scope.environment, axis};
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
    for (const auto& member : plan.members) {
        const double cross = crossStart + (thickness - across(member.size, axis)) * crossFraction;
        const QPointF origin =
            axis == Axis::Horizontal ? QPointF(cursor, cross) : QPointF(cross, cursor);
        pass.place(*member.view, origin, member.proposal, inner, out);
        cursor += along(member.size, axis) + spacing;
    }
}

}  // namespace zuv::kit::layouts
