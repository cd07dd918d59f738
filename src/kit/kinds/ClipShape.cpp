// A clip shape cuts off hits outside its outline, as it does drawing, and
// what it holds is in sight only within its frame.

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/KindHosting.h"
#include "kit/input/KindHits.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/Painters.h"
#include "kit/raster/Layer.h"

namespace zuv::kit::kinds {
namespace {

void paintClip(QPainter& painter, const PlacedView& placed) {
    const Shape& shape = placed.data().as<ClipWrapper>().shape;
    if (shape.kind == ShapeKind::Rectangle) {
        painter.save();
        painter.setClipRect(placed.frame, Qt::IntersectClip);
        paintChildren(painter, placed);
        painter.restore();
        return;
    }
    // Clip paths are not antialiased; a mask on a layer gives smooth edges.
    Layer layer(painter, placed.frame, 1);
    if (layer.isEmpty()) return;
    paintChildren(layer.painter(), placed);
    QImage mask(layer.image().size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter shapePainter(&mask);
        shapePainter.setRenderHint(QPainter::Antialiasing);
        shapePainter.setTransform(layer.painter().transform());
        shapePainter.fillPath(shape.path(placed.frame), Qt::black);
    }
    // Drawn whole, so pixels outside the shape are cleared too.
    QPainter& content = layer.painter();
    content.save();
    content.resetTransform();
    content.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    content.drawImage(0, 0, mask);
    content.restore();
    layer.composite();
}

// Nothing it holds reaches beyond its frame.
QRectF clipReach(const PlacedView&, const QRectF& bounds, const QRectF&) {
    return bounds;
}

bool outside(const PlacedView& node, QPointF p) {
    const Shape& shape = node.data().as<ClipWrapper>().shape;
    return shape.kind == ShapeKind::Rectangle ? !holds(node.frame, p)
                                              : !shape.path(node.frame).contains(p);
}

std::string describeClip(const ViewData& view) {
    return view.as<ClipWrapper>().shape.describe();
}

const KindPainter kPainter{paintClip, clipReach};
const KindHits kHits{.cutsOff = outside};
const KindHosting kHosting{.enclose = clipToFrame};

}  // namespace

const KindParts kClipShapeKind{layouts::kPassThrough, kPainter, &kHits, &kHosting, describeClip};

}  // namespace zuv::kit::kinds
