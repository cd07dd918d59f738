#include "ui/rendering/natives/video/MediaPlaceholder.h"

#include "kit/values/Font.h"

namespace zuv::ui {

kit::View mediaPlaceholder(const std::string& symbolName, kit::Color fill,
                           const std::string& message) {
    const kit::Color grey = kit::Color::gray();
    kit::View caption = kit::vstack({kit::symbol(symbolName)
                                         .font(kit::Font::textStyle(kit::TextStyle::LargeTitle))
                                         .foregroundColor(grey),
                                     kit::text(message)
                                         .font(kit::Font::textStyle(kit::TextStyle::Caption))
                                         .foregroundColor(grey)},
                                    kit::HorizontalAlignment::Center, 8);
    return kit::zstack({kit::color(fill), std::move(caption)});
}

}  // namespace zuv::ui
