// The navigation stack, and the links that push their destination onto it.

#include <utility>

#include "ui/rendering/Builders.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

views::View verbatimText(const std::string* text) {
    return views::text(text ? *text : std::string());
}

}  // namespace

views::View build::navigationStack(const DynamicView& source) {
    return views::navigationStack(views::vstack(source.childViews()));
}

views::View build::navigationLink(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    const bool hasChildren = source.node().children && !source.node().children->empty();
    views::View destination =
        hasChildren ? views::vstack(source.childViews()) : verbatimText(p.destination());
    return views::navigationLink(verbatimText(p.label()), std::move(destination));
}

}  // namespace zuv::ui
