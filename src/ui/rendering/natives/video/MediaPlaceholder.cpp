#include "ui/rendering/natives/video/MediaPlaceholder.h"

#include "kit/values/Font.h"

namespace zuv::ui {

namespace views = platform::views;

views::View mediaPlaceholder(const std::string& symbolName, views::Color fill,
                             const std::string& message) {
    const views::Color grey = views::Color::gray();
    views::View caption =
        views::vstack({views::symbol(symbolName)
                           .font(views::Font::textStyle(views::TextStyle::LargeTitle))
                           .foregroundColor(grey),
                       views::text(message)
                           .font(views::Font::textStyle(views::TextStyle::Caption))
                           .foregroundColor(grey)},
                      views::HorizontalAlignment::Center, 8);
    return views::zstack({views::color(fill), std::move(caption)});
}

}  // namespace zuv::ui
