// A navigation stack shows the page of its deepest pushed link in place of
// its root, under a button that goes back.

#include <limits>

#include "kit/KindEntry.h"
#include "kit/Views.h"
#include "kit/host/KindHosting.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/KindPainters.h"

namespace zuv::kit::kinds {
namespace {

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

LiveNode* destinationOf(LiveNode& link) {
    for (auto& slot : link.slotNodes) {
        if (slot->slot == SlotName::Destination) return slot.get();
    }
    return nullptr;
}

// The first pushed link under `node` that belongs to the stack above it.
LiveNode* pushedLinkIn(LiveNode& node) {
    if (node.kind == ViewKind::NavigationLink && node.pushed) return &node;
    if (node.kind == ViewKind::NavigationStack) return nullptr;
    for (auto& child : node.children) {
        if (LiveNode* link = pushedLinkIn(*child)) return link;
    }
    for (auto& slot : node.slotNodes) {
        if (slot->slot == SlotName::Destination) continue;
        if (LiveNode* link = pushedLinkIn(*slot)) return link;
    }
    return nullptr;
}

// Pages pushed from pushed pages stack up; the deepest is shown.
LiveNode* shownLink(LiveNode& stackRoot) {
    LiveNode* shown = pushedLinkIn(stackRoot);
    while (shown) {
        LiveNode* destination = destinationOf(*shown);
        LiveNode* deeper = destination ? pushedLinkIn(*destination) : nullptr;
        if (!deeper) break;
        shown = deeper;
    }
    return shown;
}

View pageOf(LiveNode& link) {
    LiveNode* destination = destinationOf(link);
    ButtonContent back;
    back.action = [&link] {
        link.pushed = false;
        link.host.localStateChanged();
    };
    EnvironmentPatch borderless;
    borderless.controls.button = ButtonStyle::Borderless;
    const View backButton =
        button(hstack({symbol("chevron.left"), text("Back")}, VerticalAlignment::Center, 2), back)
            .environment(borderless);
    // The button goes back from the top leading corner; the page sits in
    // the room under it as the root page sits in the stack, centred.
    constexpr double kOpen = std::numeric_limits<double>::infinity();
    FlexibleFrame bar;
    bar.maxWidth = kOpen;
    bar.alignment.horizontal = HorizontalAlignment::Leading;
    FlexibleFrame room;
    room.maxWidth = room.maxHeight = kOpen;
    return vstack(
        {backButton.frame(bar), (destination ? destination->effective : View()).frame(room)});
}

void fold(LiveNode& node, ShownEdit& edit) {
    if (node.children.empty()) return;
    if (LiveNode* link = shownLink(*node.children.front())) {
        edit.data().children.front() = pageOf(*link);
    }
}

constexpr KindLayout kLayout{measureNavigationStack, placeNavigationStack};
constexpr KindHosting kHosting{.fold = fold};

}  // namespace

const KindParts kNavigationStackKind{kLayout, painters::kChildren, nullptr, &kHosting};

}  // namespace zuv::kit::kinds
