#pragma once

// Everything the kit knows about a kind, in one entry. The kind table makes
// the entries from the list in ViewKind.h; each kind's parts are defined in
// its own file under kinds/.
// The entry sits below every folder of the kit; the kinds' files fill it
// from above, so the entry names the hooks of the folders above only by
// declaration.

#include <array>
#include <cstddef>
#include <string>

#include "kit/ViewKind.h"

namespace zuv::kit {

struct KindLayout;   // layout/LayoutPass.h
struct KindPainter;  // paint_context/PaintContext.h
struct KindHits;     // input/KindHits.h
struct KindHosting;  // host/KindHosting.h
struct ViewData;     // Description.h

// What a kind does.
struct KindParts {
    const KindLayout& layout;
    const KindPainter& painter;  // how it draws, and how far beyond its frame
    const KindHits* hits;        // how it takes pointer hits; null: only through what it holds
    const KindHosting* hosting;  // what its live nodes keep and do; null: nothing of their own
    // The fields a dump shows after the kind's name; null: none.
    std::string (*describe)(const ViewData&) = nullptr;
};

namespace kinds {
#define ZUV_DECLARE_KIND_PARTS(name, role, payload) extern const KindParts k##name##Kind;
ZUV_VIEW_KINDS(ZUV_DECLARE_KIND_PARTS)
#undef ZUV_DECLARE_KIND_PARTS
}  // namespace kinds

struct KindEntry {
    ViewKind kind;
    const char* name;  // as dumps print it
    KindRole role;
    const KindParts& parts;
};

// In the order of ViewKind, one entry each.
extern const std::array<KindEntry, kViewKindCount> kKindTable;

inline const KindEntry& kindEntry(ViewKind kind) {
    return kKindTable[static_cast<std::size_t>(kind)];
}

inline bool isScroller(ViewKind kind) {
    return kindEntry(kind).role == KindRole::Scroller;
}

}  // namespace zuv::kit
