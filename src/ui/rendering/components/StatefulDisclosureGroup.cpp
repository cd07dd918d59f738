#include "ui/rendering/components/StatefulDisclosureGroup.h"

#include "kit/Views.h"

namespace zuv::ui {

namespace views = platform::views;

views::View StatefulDisclosureGroup::body() const {
    views::DisclosureContent state;
    state.expanded = initialExpanded;
    state.onExpand = [onEvent = onEvent, nodeId = nodeId](bool expanded) {
        sendEvent(onEvent, nodeId, expanded ? "expand:true" : "expand:false");
    };
    return views::disclosureGroup(
        views::text(label), content ? content() : std::vector<views::View>{}, std::move(state));
}

}  // namespace zuv::ui
