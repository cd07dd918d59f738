#pragma once

// How the views of a kind take pointer hits. Each hook left empty means the
// plain case: the view holds other views and takes no hit of its own, lets
// points through unchanged and draws its later children above earlier ones.

#include <QPointF>

#include "kit/layout/PlacedView.h"

namespace zuv::kit {

struct KindHits {
    // Whether the view itself takes a hit at a point inside its frame.
    bool (*solidAt)(const PlacedView&, QPointF) = nullptr;
    // Whether it hides itself and all it holds from hits (faded or scaled to nothing).
    bool (*hidden)(const PlacedView&) = nullptr;
    // Whether a point is cut off by it (outside a clip shape).
    bool (*cutsOff)(const PlacedView&, QPointF) = nullptr;
    // From its coordinates to those its children are placed in.
    QPointF (*intoChildren)(const PlacedView&, QPointF) = nullptr;
    // Scrollers: the axes they scroll along (vertical when empty).
    Axes (*scrollAxes)(const PlacedView&) = nullptr;
    // Takes hits only where it draws its content, not in its own frame.
    bool onlyThroughContent = false;
    // Its first child is drawn above the others (a background's content).
    bool firstChildOnTop = false;
    // A live native beneath it gets no pointer: controls and taps keep it.
    bool keepsPointer = false;
};

// Half-open, so neighbours sharing an edge never both hold a point.
inline bool holds(const QRectF& r, QPointF p) {
    return p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom();
}

// The hits several kinds share; kinds with hits of their own keep them in their file.
namespace hits {
extern const KindHits kSolid;    // takes hits anywhere in its frame
extern const KindHits kControl;  // a control: solid, and keeps the pointer from natives
}  // namespace hits

}  // namespace zuv::kit
