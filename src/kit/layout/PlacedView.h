#pragma once

// The laid-out tree: every view with its frame in root coordinates (before the
// offsets and scales that painting applies) and the environment it sees.

#include <QRectF>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "kit/Description.h"
#include "kit/Environment.h"

namespace zuv::kit {

// Layout work a painter can reuse (text lines, resolved symbols).
class Prepared {
  public:
    virtual ~Prepared() = default;
};

struct PlacedView {
    View view;
    QRectF frame;
    std::shared_ptr<const Environment> environment;
    std::optional<SlotName> slot;  // set on views placed from a slot
    std::vector<PlacedView> children;
    std::shared_ptr<const Prepared> prepared;
    QSizeF contentSize;     // scroll views: the size of what scrolls
    QPointF contentOffset;  // scroll views: how far it has scrolled (the host sets it)
    // Lists with a row source: the rows [first, last) layout would place.
    std::pair<std::size_t, std::size_t> rowsInSight{0, 0};

    const ViewData& data() const { return view.data(); }
    ViewKind kind() const { return view.kind(); }
    const PlacedView& content() const { return children.front(); }  // wrappers
};

}  // namespace zuv::kit
