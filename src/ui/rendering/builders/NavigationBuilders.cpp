// The navigation stack, and the links that push their destination onto it.

#include <utility>

#include "ui/rendering/Builders.h"

namespace zuv::ui {

namespace {

kit::View verbatimText(const std::string* text) {
    return kit::text(text ? *text : std::string());
}

}  // namespace

kit::View build::navigationStack(const DynamicView& source) {
    return kit::navigationStack(kit::vstack(source.childViews()));
}

kit::View build::navigationLink(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    const bool hasChildren = source.node().children && !source.node().children->empty();
    kit::View destination =
        hasChildren ? kit::vstack(source.childViews()) : verbatimText(p.destination());
    return kit::navigationLink(verbatimText(p.label()), std::move(destination));
}

}  // namespace zuv::ui
