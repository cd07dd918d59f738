#pragma once

// Shared by the per-kind painters.

#include <QPainter>

#include "platform/views/layout/PlacedView.h"

namespace zuv::platform::views {

using PaintFunction = void (*)(QPainter&, const PlacedView&);

// Paints one placed view with its own effects, then what it holds.
void paintPlaced(QPainter& painter, const PlacedView& placed);
void paintChildren(QPainter& painter, const PlacedView& placed);

PaintFunction leafPainter(ViewKind kind);     // leaves, containers, natives
PaintFunction controlPainter(ViewKind kind);  // controls
PaintFunction wrapperPainter(ViewKind kind);  // wrappers

// What a subtree may draw on, in its parent's coordinates: frames, overflowing
// text, offsets, scales and the reach of shadows and blurs.
QRectF visualBounds(const PlacedView& placed);

}  // namespace zuv::platform::views
