// Rectangles (rounded or not, with an optional outline), circles (filled, or
// trimmed to a one-point arc in the foreground colour), ellipses and capsules;
// the bare "Shape" draws nothing.

#include "ui/rendering/Builders.h"
#include "ui/rendering/builders/ShapeFills.h"
#include "ui/rendering/modifiers/Limits.h"
#include "ui/rendering/modifiers/ViewColors.h"

namespace zuv::ui {

namespace {

kit::CornerRadii cornerRadiiOf(const view::Props& props) {
    if (const auto* radii = props.cornerRadii()) {
        return {limits::radius(radii->topLeading), limits::radius(radii->topTrailing),
                limits::radius(radii->bottomLeading), limits::radius(radii->bottomTrailing)};
    }
    return kit::CornerRadii::all(limits::radius(props.cornerRadius() ? *props.cornerRadius() : 0));
}

kit::View filled(kit::Shape shape, const ViewNode& node) {
    kit::ShapeContent content;
    content.shape = shape;
    content.fill = resolvedFill(node);
    return kit::shape(std::move(content));
}

}  // namespace

kit::View build::rectangle(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    kit::ShapeContent content;
    content.shape = kit::Shape::roundedRectangle(cornerRadiiOf(p), kit::CornerStyle::Continuous);
    content.fill = resolvedFill(source.node());
    if (const std::string* stroke = p.stroke()) {
        content.stroke = kit::StrokeStyle{zuvColor(*stroke),
                                          limits::radius(p.strokeWidth() ? *p.strokeWidth() : 1)};
    }
    return kit::shape(std::move(content));
}

// A rounded rectangle is a rectangle whose corner radii are set.
kit::View build::roundedRectangle(const DynamicView& source) {
    return rectangle(source);
}

kit::View build::circle(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    const double from = p.trimFrom() ? *p.trimFrom() : 0;
    const double to = p.trimTo() ? *p.trimTo() : 1;
    const double turn = p.rotation() ? limits::length(*p.rotation()) : 0;
    kit::ShapeContent content;
    content.shape = kit::Shape::circle();
    if (from == 0 && to == 1) {
        content.fill = resolvedFill(source.node());
        content.rotationDegrees = turn;
    } else {
        // The arc starts at the top: the outline begins at the trailing side.
        content.stroke = kit::StrokeStyle{std::nullopt, 1};
        content.trimFrom = from;
        content.trimTo = to;
        content.rotationDegrees = turn - 90;
    }
    return kit::shape(std::move(content));
}

kit::View build::ellipse(const DynamicView& source) {
    return filled(kit::Shape::ellipse(), source.node());
}

kit::View build::capsule(const DynamicView& source) {
    return filled(kit::Shape::capsule(kit::CornerStyle::Continuous), source.node());
}

kit::View build::shape(const DynamicView&) {
    return kit::empty();
}

}  // namespace zuv::ui
