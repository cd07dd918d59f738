// "Toggle": the stateful switch, titled with the node's label, or labelled
// with its children when it has any.

#include <optional>

#include "ui/rendering/Builders.h"
#include "ui/rendering/builders/LabelContent.h"
#include "ui/rendering/components/StatefulToggle.h"

#include "kit/Views.h"

namespace zuv::ui {

kit::View build::toggle(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    const bool isOn = p.isOn() && *p.isOn();
    std::optional<ViewNode::ToggleStyles> styles;
    if (p.toggleStyles()) styles = *p.toggleStyles();
    if (source.node().children && !source.node().children->empty()) {
        // One more (empty) layer makes the labelled toggle a place of its own:
        // gaining or losing the children starts a fresh control, as for any
        // other view that changes into another.
        return StatefulToggleWithContent{isOn, std::move(styles), source.onEvent(),
                                         source.node().id,
                                         [&source] { return labelContent(source.childViews()); }}
            .body()
            .environment({});
    }
    return StatefulToggle{p.label() ? *p.label() : std::string(), isOn, std::move(styles),
                          source.onEvent(), source.node().id}
        .body();
}

}  // namespace zuv::ui
