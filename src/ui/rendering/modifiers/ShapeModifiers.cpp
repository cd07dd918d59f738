#include <optional>
#include <string>

#include "ui/rendering/modifiers/Appliers.h"
#include "ui/rendering/modifiers/Limits.h"
#include "ui/rendering/modifiers/ShapeNames.h"
#include "ui/rendering/modifiers/ViewColors.h"

// Qt last: its keyword macros clash with our names.
#include "kit/Views.h"

namespace zuv::ui {

namespace {

std::optional<kit::Shape> namedShape(const Args& args) {
    const std::string* name = args.shape();
    return name ? shapeNamed(*name, args.cornerRadius()) : std::nullopt;
}

// The shape's outline stroked along its edge, laid over the view.
View strokedOutline(const View& view, const kit::Shape& shape, kit::Color color, double width) {
    kit::ShapeContent outline;
    outline.shape = shape;
    outline.stroke = kit::StrokeStyle{color, limits::radius(width)};
    return view.overlay(kit::shape(std::move(outline)));
}

}  // namespace

View applyClipShape(const View& view, const Args& args) {
    const auto shape = namedShape(args);
    return shape ? view.clipShape(*shape) : view;
}

View applyShadow(const View& view, const Args& args) {
    kit::ShadowWrapper shadow;
    if (const std::string* color = args.shadowColor()) shadow.color = zuvColor(*color);
    shadow.radius = limits::blurRadius(args.shadowRadius() ? *args.shadowRadius() : 4);
    shadow.x = limits::length(args.shadowX(), 0);
    shadow.y = limits::length(args.shadowY(), 2);
    return view.shadow(shadow);
}

View applyOverlay(const View& view, const Args& args) {
    const std::string* colorName = args.color();
    if (!colorName) return view;
    const kit::Color color = zuvColor(*colorName);
    if (const auto shape = namedShape(args)) {
        return strokedOutline(view, *shape, color, args.lineWidth() ? *args.lineWidth() : 1);
    }
    return view.overlay(kit::color(color));
}

View applyBorder(const View& view, const Args& args) {
    const std::string* colorName = args.borderColor();
    const kit::Color color = colorName ? zuvColor(*colorName) : kit::Color::gray();
    const double width = limits::radius(args.borderWidth() ? *args.borderWidth() : 1);
    if (const auto shape = namedShape(args)) return strokedOutline(view, *shape, color, width);
    return view.border(color, width);
}

}  // namespace zuv::ui
