#include "ui/rendering/modifiers/ShapeNames.h"

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/modifiers/Limits.h"

namespace zuv::ui {

std::optional<kit::Shape> shapeNamed(std::string_view name, const double* cornerRadius) {
    const std::string word = lowercased(name);
    if (word == "capsule") return kit::Shape::capsule(kit::CornerStyle::Continuous);
    if (word == "circle") return kit::Shape::circle();
    if (word == "roundedrectangle") {
        return kit::Shape::roundedRectangle(limits::length(cornerRadius ? *cornerRadius : 10),
                                            kit::CornerStyle::Continuous);
    }
    return std::nullopt;
}

}  // namespace zuv::ui
