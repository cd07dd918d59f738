#pragma once

// Everything the kit knows about a kind, in one entry: adding a kind is one
// row in kinds/KindTable.cpp plus the file holding its layout and painter.
// The entry sits below every folder of the kit; the table fills it from above.

#include <array>

#include "platform/views/Description.h"

class QPainter;

namespace zuv::platform::views {

struct KindLayout;
struct PlacedView;

using PaintFunction = void (*)(QPainter&, const PlacedView&);

enum class KindRole {
    View,
    Scroller,  // clips what it holds and moves it by its scroll offset
    Wrapper    // wraps exactly one view and adds an effect or a handler
};

struct KindEntry {
    ViewKind kind;
    const char* name;  // as dumps print it
    KindRole role;
    const KindLayout* layout;
    const PaintFunction* paint;  // draws the view itself and then what it holds
};

// In the order of ViewKind, one entry each; kinds/KindTable.cpp checks both.
extern const std::array<KindEntry, kViewKindCount> kKindTable;

inline const KindEntry& kindEntry(ViewKind kind) {
    return kKindTable[static_cast<std::size_t>(kind)];
}

inline bool isScroller(ViewKind kind) {
    return kindEntry(kind).role == KindRole::Scroller;
}

}  // namespace zuv::platform::views
