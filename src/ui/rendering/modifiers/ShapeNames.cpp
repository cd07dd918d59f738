#include "ui/rendering/modifiers/ShapeNames.h"

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/modifiers/Limits.h"

namespace zuv::ui {

namespace views = platform::views;

std::optional<views::Shape> shapeNamed(std::string_view name, const double* cornerRadius) {
    const std::string word = lowercased(name);
    if (word == "capsule") return views::Shape::capsule(views::CornerStyle::Continuous);
    if (word == "circle") return views::Shape::circle();
    if (word == "roundedrectangle") {
        return views::Shape::roundedRectangle(limits::length(cornerRadius ? *cornerRadius : 10),
                                              views::CornerStyle::Continuous);
    }
    return std::nullopt;
}

}  // namespace zuv::ui
