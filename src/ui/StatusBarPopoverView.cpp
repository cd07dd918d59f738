#include "ui/StatusBarPopoverView.h"

#include <limits>
#include <memory>

#include "ui/StatusBarLogo.h"

#include <QGuiApplication>
#include <QPalette>

namespace zuv::ui {
namespace {

namespace views = platform::views;

constexpr QSizeF kPlaceholderLogoSize{80, 102};

views::View placeholderLogo() {
    // Drawn in the text colour of the palette, at twice the points for sharp screens.
    const QColor color = QGuiApplication::palette().color(QPalette::WindowText);
    views::ImageContent content;
    content.picture = std::make_shared<const QImage>(logoImage(kPlaceholderLogoSize, color, 2));
    content.resizable = true;
    return views::image(content).frame(kPlaceholderLogoSize.width(), kPlaceholderLogoSize.height());
}

views::View caption(const char* text, views::TextStyle style) {
    return views::text(text)
        .font(views::Font::textStyle(style))
        .foregroundColor(views::Color::secondary());
}

}  // namespace

views::View popoverPlaceholder() {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    views::FlexibleFrame fill;
    fill.maxWidth = kInfinity;
    fill.maxHeight = kInfinity;
    return views::vstack({placeholderLogo(), caption("Zuv", views::TextStyle::Title2),
                          caption("Waiting for content...", views::TextStyle::Caption)})
        .frame(fill);
}

views::View popoverRootView(const ViewStore& store, DescriptionCache& described,
                            const SharedEventCallback& onEvent, const views::Animation& animation,
                            std::uint64_t animationValue) {
    views::View content = store.node()
                              ? described.describe(Shared<ViewNode>(*store.node()), onEvent)
                              : popoverPlaceholder();
    views::FlexibleFrame minimum;
    minimum.minWidth = 200;
    minimum.minHeight = 100;
    content = content.frame(minimum);
    return content.animation(animation, animationValue);
}

}  // namespace zuv::ui
