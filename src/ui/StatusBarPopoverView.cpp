#include "ui/StatusBarPopoverView.h"

#include <limits>
#include <memory>

#include "ui/StatusBarLogo.h"

#include <QGuiApplication>
#include <QPalette>

namespace zuv::ui {
namespace {

constexpr QSizeF kPlaceholderLogoSize{80, 102};

kit::View placeholderLogo() {
    // Drawn in the text colour of the palette, at twice the points for sharp screens.
    const QColor color = QGuiApplication::palette().color(QPalette::WindowText);
    kit::ImageContent content;
    content.picture = std::make_shared<const QImage>(logoImage(kPlaceholderLogoSize, color, 2));
    content.resizable = true;
    return kit::image(content).frame(kPlaceholderLogoSize.width(), kPlaceholderLogoSize.height());
}

kit::View caption(const char* text, kit::TextStyle style) {
    return kit::text(text)
        .font(kit::Font::textStyle(style))
        .foregroundColor(kit::Color::secondary());
}

}  // namespace

kit::View popoverPlaceholder() {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    kit::FlexibleFrame fill;
    fill.maxWidth = kInfinity;
    fill.maxHeight = kInfinity;
    return kit::vstack({placeholderLogo(), caption("Zuv", kit::TextStyle::Title2),
                        caption("Waiting for content...", kit::TextStyle::Caption)})
        .frame(fill);
}

kit::View popoverRootView(const ViewStore& store, DescriptionCache& described,
                          const SharedEventCallback& onEvent, const kit::Animation& animation,
                          std::uint64_t animationValue) {
    kit::View content = store.node() ? described.describe(Shared<ViewNode>(*store.node()), onEvent)
                                     : popoverPlaceholder();
    kit::FlexibleFrame minimum;
    minimum.minWidth = 200;
    minimum.minHeight = 100;
    content = content.frame(minimum);
    return content.animation(animation, animationValue);
}

}  // namespace zuv::ui
