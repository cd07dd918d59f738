// "Label": a title and an icon, given as the node's first two children or
// as a title text and the name of a system symbol.

#include <utility>

#include "ui/rendering/Builders.h"

#include "kit/Views.h"

namespace zuv::ui {

namespace views = platform::views;

views::View build::label(const DynamicView& source) {
    if (source.node().children && !source.node().children->empty()) {
        // The first child is the title, the second the icon; later ones are not shown.
        const auto& children = *source.node().children;
        return views::label(DynamicView(children[0], source.onEvent()).body(),
                            children.size() > 1 ? DynamicView(children[1], source.onEvent()).body()
                                                : views::empty());
    }
    const view::Props& p = *source.node().props;
    return views::label(views::text(p.label() ? *p.label() : std::string()),
                        views::symbol(p.icon() ? *p.icon() : std::string("questionmark")));
}

}  // namespace zuv::ui
