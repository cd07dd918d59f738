// Stacks set what they hold side by side, one above the other, or one over
// the other; stacking along an axis is shared with other containers (layout/).

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/KindPainters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

using layouts::kDefaultSpacing;
using layouts::measureStack;
using layouts::placeStack;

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

std::string describeStack(const std::string& alignment, const StackContent& stack) {
    return Fields().add("alignment", alignment).add("spacing", stack.spacing).text();
}

std::string describeHStack(const ViewData& view) {
    const auto& stack = view.as<StackContent>();
    return describeStack(describe(stack.alignment.vertical), stack);
}

std::string describeVStack(const ViewData& view) {
    const auto& stack = view.as<StackContent>();
    return describeStack(describe(stack.alignment.horizontal), stack);
}

std::string describeZStack(const ViewData& view) {
    const auto& stack = view.as<StackContent>();
    return describeStack(describe(stack.alignment), stack);
}

constexpr KindLayout kHStackLayout{measureAxisStack<Axis::Horizontal>,
                                   placeAxisStack<Axis::Horizontal>};
constexpr KindLayout kVStackLayout{measureAxisStack<Axis::Vertical>,
                                   placeAxisStack<Axis::Vertical>};
constexpr KindLayout kZStackLayout{measureZStack, placeZStack};

}  // namespace

const KindParts kHStackKind{kHStackLayout, painters::kChildren, nullptr, nullptr, describeHStack};
const KindParts kVStackKind{kVStackLayout, painters::kChildren, nullptr, nullptr, describeVStack};
const KindParts kZStackKind{kZStackLayout, painters::kChildren, nullptr, nullptr, describeZStack};

}  // namespace zuv::kit::kinds
