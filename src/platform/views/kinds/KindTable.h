#pragma once

// Everything the kit knows about a kind, in one entry: adding a kind is one
// row in KindTable.cpp plus the file holding its layout and painter.

#include "platform/views/Description.h"
#include "platform/views/paint_context/PaintContext.h"

namespace zuv::platform::views {

struct KindLayout;

struct KindEntry {
    ViewKind kind;
    const char* name;  // as dumps print it
    bool wrapper;      // wraps exactly one view and adds an effect or a handler
    const KindLayout* layout;
    PaintFunction paint;  // draws the view itself and then what it holds
};

const KindEntry& kindEntry(ViewKind kind);

}  // namespace zuv::platform::views
