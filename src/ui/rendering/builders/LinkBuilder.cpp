// "Link" opens its address through the desktop when clicked; "ShareLink"
// offers its texts in a menu with "Copy". Neither reports to the driver.

#include <utility>

#include "platform/desktop/ExternalLinks.h"
#include "ui/rendering/Builders.h"
#include "ui/rendering/builders/LabelContent.h"

#include "kit/Views.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

// Drawn like text in the tint, pressed like a button.
views::View linkControl(views::View label, std::function<void()> action) {
    views::EnvironmentPatch look;
    look.controls.button = views::ButtonStyle::Link;
    return views::button(std::move(label), {views::ButtonRole::None, std::move(action)})
        .environment(std::move(look));
}

}  // namespace

views::View build::link(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    const std::string* url = p.url();
    if (!url || !platform::parsesAsAddress(*url)) {
        return views::text(p.label() ? *p.label() : std::string("Invalid URL"));
    }
    views::View label = source.node().children && !source.node().children->empty()
                            ? labelContent(source.childViews())
                            : views::text(p.label() ? *p.label() : *url);
    return linkControl(std::move(label), [address = *url] { platform::openAddress(address); });
}

views::View build::shareLink(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    std::vector<std::string> items = p.items() ? *p.items() : std::vector<std::string>{};
    views::View label =
        source.node().children && !source.node().children->empty()
            ? DynamicView(source.node().children->front(), source.onEvent()).body()
        : p.label() && p.icon() ? views::label(views::text(*p.label()), views::symbol(*p.icon()))
        : p.label()             ? views::text(*p.label())
                    : views::label(views::text("Share"), views::symbol("square.and.arrow.up"));
    return views::button(std::move(label), {views::ButtonRole::None, [items = std::move(items)] {
                                                platform::showShareMenu(items);
                                            }});
}

}  // namespace zuv::ui
