#pragma once

// Which placed views lie under a point, transformed exactly as painting draws
// them: offsets, scales, scroll content offsets and animation presentations.
// Points are in the root's coordinates (those of the frames).

#include <QPointF>
#include <optional>
#include <string>
#include <vector>

#include "kit/animation/Presentation.h"
#include "kit/layout/PlacedView.h"

namespace zuv::kit {

class HitPath {
  public:
    // Descends from the root through the topmost child that draws something
    // under the point; where no child does, through the topmost whose frame
    // holds it. Taps make their whole frame count, transparent parts included.
    // Scrolling containers and clip shapes cut off what lies outside them;
    // views faded to nothing or scaled to zero take no hits.
    static HitPath at(const PlacedView& root, QPointF point,
                      const PresentationMap* presentations = nullptr);

    // Root first.
    const std::vector<const PlacedView*>& views() const { return views_; }
    // The point as each view on the path sees it, in the coordinates its
    // frame is given in (what lies above it undone).
    const std::vector<QPointF>& points() const { return points_; }
    bool empty() const { return views_.empty(); }
    const PlacedView* deepest() const { return empty() ? nullptr : views_.back(); }
    const PlacedView* deepestOf(ViewKind kind) const;

    const PlacedView* tapTarget() const { return deepestOf(ViewKind::Tap); }
    const PlacedView* dropTarget() const { return deepestOf(ViewKind::Drop); }
    // The deepest context menu that has items.
    const PlacedView* contextMenuOwner() const;
    // The deepest tooltip's text; an empty text is still a tooltip.
    std::optional<std::string> tooltip() const;
    // The deepest scroll view, list or form that scrolls along `axis`.
    const PlacedView* scrollTarget(Axis axis) const;
    // Whether the deepest scroll view, list or form scrolls sideways only.
    bool deepestScrollsOnlySideways() const;

  private:
    std::vector<const PlacedView*> views_;
    std::vector<QPointF> points_;
};

// Every hover region whose frame holds the point, root first. Each region
// tracks on its own: views drawn above it do not hide it.
std::vector<const PlacedView*> hoverRegionsAt(const PlacedView& root, QPointF point,
                                              const PresentationMap* presentations = nullptr);

// `wanted` limited to how far the scroller's content can scroll, on the axes it
// scrolls (0 on the others).
QPointF clampedContentOffset(const PlacedView& scroller, QPointF wanted);

}  // namespace zuv::kit
