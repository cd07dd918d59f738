// "Label": a title and an icon, given as the node's first two children or
// as a title text and the name of a system symbol.

#include <utility>

#include "ui/rendering/Builders.h"

#include "kit/Views.h"

namespace zuv::ui {

kit::View build::label(const DynamicView& source) {
    if (source.node().children && !source.node().children->empty()) {
        // The first child is the title, the second the icon; later ones are not shown.
        const auto& children = *source.node().children;
        return kit::label(
            DynamicView(children[0], source.onEvent()).body(),
            children.size() > 1 ? DynamicView(children[1], source.onEvent()).body() : kit::empty());
    }
    const view::Props& p = *source.node().props;
    return kit::label(kit::text(p.label() ? *p.label() : std::string()),
                      kit::symbol(p.icon() ? *p.icon() : std::string("questionmark")));
}

}  // namespace zuv::ui
