#include "ui/rendering/modifiers/Appliers.h"
#include "ui/rendering/modifiers/FontNames.h"
#include "ui/rendering/modifiers/Limits.h"

namespace zuv::ui {

View applyFont(const View& view, const Args& args) {
    if (const std::string* name = args.fontName()) {
        return view.font(
            zuvFont(*name, optionalOf(args.fontSize()), args.fontWeight(), args.fontPath()));
    }
    if (const double* size = args.fontSize()) {
        return view.font(
            kit::Font::system(limits::length(*size), zuvFontWeight(args.fontWeight())));
    }
    return view;
}

}  // namespace zuv::ui
