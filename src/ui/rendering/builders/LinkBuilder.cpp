// "Link" opens its address through the desktop when clicked; "ShareLink"
// offers its texts in a menu with "Copy". Neither reports to the driver.

#include <utility>

#include "platform/desktop/ExternalLinks.h"
#include "ui/rendering/Builders.h"
#include "ui/rendering/builders/LabelContent.h"

#include "kit/Views.h"

namespace zuv::ui {

namespace {

// Drawn like text in the tint, pressed like a button.
kit::View linkControl(kit::View label, std::function<void()> action) {
    kit::EnvironmentPatch look;
    look.controls.button = kit::ButtonStyle::Link;
    return kit::button(std::move(label), {kit::ButtonRole::None, std::move(action)})
        .environment(std::move(look));
}

}  // namespace

kit::View build::link(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    const std::string* url = p.url();
    if (!url || !platform::parsesAsAddress(*url)) {
        return kit::text(p.label() ? *p.label() : std::string("Invalid URL"));
    }
    kit::View label = source.node().children && !source.node().children->empty()
                          ? labelContent(source.childViews())
                          : kit::text(p.label() ? *p.label() : *url);
    return linkControl(std::move(label), [address = *url] { platform::openAddress(address); });
}

kit::View build::shareLink(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    std::vector<std::string> items = p.items() ? *p.items() : std::vector<std::string>{};
    kit::View label =
        source.node().children && !source.node().children->empty()
            ? DynamicView(source.node().children->front(), source.onEvent()).body()
        : p.label() && p.icon() ? kit::label(kit::text(*p.label()), kit::symbol(*p.icon()))
        : p.label()             ? kit::text(*p.label())
                    : kit::label(kit::text("Share"), kit::symbol("square.and.arrow.up"));
    return kit::button(std::move(label), {kit::ButtonRole::None, [items = std::move(items)] {
                                              platform::showShareMenu(items);
                                          }});
}

}  // namespace zuv::ui
