// A shape fills what it is offered, draws its outline filled, stroked or
// trimmed, and takes hits inside the outline only, turned as it is painted.

#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <variant>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/input/KindHits.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/GradientBrush.h"
#include "kit/paint_context/PaintContext.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

void paintShape(QPainter& painter, const PlacedView& placed) {
    const auto& content = placed.data().as<ShapeContent>();
    const Environment& env = *placed.environment;
    const QRectF& frame = placed.frame;
    const bool rotated = content.rotationDegrees != 0;
    if (rotated) {
        painter.save();
        painter.translate(frame.center());
        painter.rotate(content.rotationDegrees);
        painter.translate(-frame.center());
    }
    const QPainterPath outline = content.shape.path(frame);
    if (content.fill) painter.fillPath(outline, fillBrush(*content.fill, frame, env));
    if (content.stroke && content.stroke->width > 0) {
        QPen pen(env.resolve(content.stroke->color.value_or(env.foregroundColor())),
                 content.stroke->width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.strokePath(trimmedPath(outline, content.trimFrom, content.trimTo), pen);
    }
    if (rotated) painter.restore();
}

bool insideOutline(const PlacedView& node, QPointF p) {
    const auto& content = node.data().as<ShapeContent>();
    const QPointF centre = node.frame.center();
    // Painting turns the outline about the centre; turn the point back instead.
    const QPointF unrotated = (QTransform::fromTranslate(-centre.x(), -centre.y()) *
                               QTransform().rotate(-content.rotationDegrees) *
                               QTransform::fromTranslate(centre.x(), centre.y()))
                                  .map(p);
    return content.shape.path(node.frame).contains(unrotated);
}

std::string describeFill(const ShapeFill& fill) {
    if (std::holds_alternative<Color>(fill)) return std::get<Color>(fill).describe();
    if (const auto* gradient = std::get_if<GradientFill>(&fill)) {
        return "{" + gradient->describe() + "}";
    }
    return "foreground";
}

std::string describeShape(const ViewData& view) {
    const auto& shape = view.as<ShapeContent>();
    Fields fields;
    fields.add("shape", "{" + shape.shape.describe() + "}");
    if (shape.fill) fields.add("fill", describeFill(*shape.fill));
    if (shape.stroke) {
        fields.add("stroke",
                   (shape.stroke->color ? shape.stroke->color->describe() : "foreground") + "/" +
                       formatNumber(shape.stroke->width));
    }
    if (shape.trimFrom != 0 || shape.trimTo != 1) {
        fields.add("trim", formatNumber(shape.trimFrom) + "..." + formatNumber(shape.trimTo));
    }
    if (shape.rotationDegrees != 0) fields.add("rotation", shape.rotationDegrees);
    return fields.text();
}

const KindPainter kPainter{paintShape};
const KindHits kHits{.solidAt = insideOutline};

}  // namespace

const KindParts kShapeKind{layouts::kGreedy, kPainter, &kHits, nullptr, describeShape};

}  // namespace zuv::kit::kinds
