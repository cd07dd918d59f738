#include "kit/host/StateFolding.h"

#include "kit/host/KindHosting.h"
#include "kit/host/PresentedValues.h"

namespace zuv::kit {

View foldLocalState(LiveNode& node, LiveIndex& index, AnimationClock& clock) {
    const ViewData& data = node.view.data();
    ShownEdit edit(node.view);
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        const View shown = foldLocalState(*node.children[i], index, clock);
        if (shown.shared() != data.children[i].shared()) edit.data().children[i] = shown;
    }
    for (std::size_t i = 0; i < node.slotNodes.size(); ++i) {
        const View shown = foldLocalState(*node.slotNodes[i], index, clock);
        if (shown.shared() != data.slotViews[i].view.shared()) {
            edit.data().slotViews[i].view = shown;
        }
    }
    if (auto payload = presentedPayload(node, clock)) edit.data().payload = std::move(*payload);
    if (const KindHosting* hosting = hostingOf(node.kind); hosting && hosting->fold) {
        hosting->fold(node, edit);
    }
    View shown = edit.result();
    // A view shared by two places is shown as two objects, one per node.
    if (!index.emplace(&shown.data(), &node).second) {
        shown = View(std::make_shared<const ViewData>(shown.data()));
        index.emplace(&shown.data(), &node);
    }
    node.effective = shown;
    return shown;
}

}  // namespace zuv::kit
