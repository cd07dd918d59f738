// Rectangles (rounded or not, with an optional outline), circles (filled, or
// trimmed to a one-point arc in the foreground colour), ellipses and capsules;
// the bare "Shape" draws nothing.

#include "ui/rendering/Builders.h"
#include "ui/rendering/builders/ShapeFills.h"
#include "ui/rendering/modifiers/Limits.h"
#include "ui/rendering/modifiers/ViewColors.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

views::CornerRadii cornerRadiiOf(const view::Props& props) {
    if (const auto* radii = props.cornerRadii()) {
        return {limits::radius(radii->topLeading), limits::radius(radii->topTrailing),
                limits::radius(radii->bottomLeading), limits::radius(radii->bottomTrailing)};
    }
    return views::CornerRadii::all(
        limits::radius(props.cornerRadius() ? *props.cornerRadius() : 0));
}

views::View filled(views::Shape shape, const ViewNode& node) {
    views::ShapeContent content;
    content.shape = shape;
    content.fill = resolvedFill(node);
    return views::shape(std::move(content));
}

}  // namespace

views::View build::rectangle(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    views::ShapeContent content;
    content.shape =
        views::Shape::roundedRectangle(cornerRadiiOf(p), views::CornerStyle::Continuous);
    content.fill = resolvedFill(source.node());
    if (const std::string* stroke = p.stroke()) {
        content.stroke = views::StrokeStyle{zuvColor(*stroke),
                                            limits::radius(p.strokeWidth() ? *p.strokeWidth() : 1)};
    }
    return views::shape(std::move(content));
}

// A rounded rectangle is a rectangle whose corner radii are set.
views::View build::roundedRectangle(const DynamicView& source) {
    return rectangle(source);
}

views::View build::circle(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    const double from = p.trimFrom() ? *p.trimFrom() : 0;
    const double to = p.trimTo() ? *p.trimTo() : 1;
    const double turn = p.rotation() ? limits::length(*p.rotation()) : 0;
    views::ShapeContent content;
    content.shape = views::Shape::circle();
    if (from == 0 && to == 1) {
        content.fill = resolvedFill(source.node());
        content.rotationDegrees = turn;
    } else {
        // The arc starts at the top: the outline begins at the trailing side.
        content.stroke = views::StrokeStyle{std::nullopt, 1};
        content.trimFrom = from;
        content.trimTo = to;
        content.rotationDegrees = turn - 90;
    }
    return views::shape(std::move(content));
}

views::View build::ellipse(const DynamicView& source) {
    return filled(views::Shape::ellipse(), source.node());
}

views::View build::capsule(const DynamicView& source) {
    return filled(views::Shape::capsule(views::CornerStyle::Continuous), source.node());
}

views::View build::shape(const DynamicView&) {
    return views::empty();
}

}  // namespace zuv::ui
