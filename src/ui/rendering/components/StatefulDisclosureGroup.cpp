#include "ui/rendering/components/StatefulDisclosureGroup.h"

#include "kit/Views.h"

namespace zuv::ui {

kit::View StatefulDisclosureGroup::body() const {
    kit::DisclosureContent state;
    state.expanded = initialExpanded;
    state.onExpand = [onEvent = onEvent, nodeId = nodeId](bool expanded) {
        sendEvent(onEvent, nodeId, expanded ? "expand:true" : "expand:false");
    };
    return kit::disclosureGroup(kit::text(label), content ? content() : std::vector<kit::View>{},
                                std::move(state));
}

}  // namespace zuv::ui
