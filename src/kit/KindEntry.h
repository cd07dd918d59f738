#pragma once

// Everything the kit knows about a kind, in one entry: adding a kind is one
// row in kinds/KindTable.cpp plus the file holding what is its own.
// The entry sits below every folder of the kit; the table fills it from above,
// so the entry names the hooks of the folders above only by declaration.

#include <array>
#include <cstddef>

#include "kit/ViewKind.h"

namespace zuv::kit {

struct KindLayout;   // layout/LayoutPass.h
struct KindPainter;  // paint_context/PaintContext.h
struct KindHits;     // input/KindHits.h
struct KindHosting;  // host/KindHosting.h

enum class KindRole {
    View,
    Scroller,  // clips what it holds and moves it by its scroll offset
    Wrapper    // wraps exactly one view and adds an effect or a handler
};

struct KindEntry {
    ViewKind kind;
    const char* name;  // as dumps print it
    KindRole role;
    const KindLayout& layout;
    const KindPainter& painter;  // how it draws, and how far beyond its frame
    const KindHits* hits;        // how it takes pointer hits; null: only through what it holds
    const KindHosting* hosting;  // what its live nodes keep and do; null: nothing of their own
};

// In the order of ViewKind, one entry each; kinds/KindTable.cpp checks the order.
extern const std::array<KindEntry, kViewKindCount> kKindTable;

inline const KindEntry& kindEntry(ViewKind kind) {
    return kKindTable[static_cast<std::size_t>(kind)];
}

inline bool isScroller(ViewKind kind) {
    return kindEntry(kind).role == KindRole::Scroller;
}

}  // namespace zuv::kit
