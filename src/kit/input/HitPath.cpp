#include "kit/input/HitPath.h"

#include <algorithm>
#include <cmath>

#include "kit/KindEntry.h"
#include "kit/input/KindHits.h"
#include "kit/paint_context/PaintContext.h"

namespace zuv::kit {
namespace {

const KindHits kHolder{};

const KindHits& hitsOf(const PlacedView& node) {
    const KindHits* hits = kindEntry(node.kind()).parts.hits;
    return hits ? *hits : kHolder;
}

Axes scrollAxes(const PlacedView& node) {
    const auto axes = hitsOf(node).scrollAxes;
    return axes ? axes(node) : Axes{false, true};
}

// The point in the node's own coordinates once its presentation is undone, or
// nothing when the node cannot be hit there at all.
std::optional<QPointF> enter(const PlacedView& node, QPointF p,
                             const PresentationMap* presentations) {
    const KindHits& hits = hitsOf(node);
    if (!finiteRect(node.frame) || (hits.hidden && hits.hidden(node))) return std::nullopt;
    if (presentations) {
        if (const auto found = presentations->find(&node); found != presentations->end()) {
            if (found->second.hides()) return std::nullopt;
            p = found->second.transform(node.frame).inverted().map(p);
        }
    }
    // Scrolling containers cut off what lies outside them.
    if (isScroller(node.kind()) && !holds(node.frame, p)) return std::nullopt;
    if (hits.cutsOff && hits.cutsOff(node, p)) return std::nullopt;
    return p;
}

// From the node's coordinates to those its children are placed in.
QPointF intoChildren(const PlacedView& node, QPointF p) {
    if (const auto into = hitsOf(node).intoChildren) return into(node, p);
    return isScroller(node.kind()) ? p + node.contentOffset : p;
}

// Whether the node itself takes a hit at `p`, inside its frame.
bool solidAt(const PlacedView& node, QPointF p) {
    const auto solid = hitsOf(node).solidAt;
    return solid && solid(node, p);
}

struct Hit {
    std::vector<const PlacedView*> deepestFirst;
    std::vector<QPointF> pointsDeepestFirst;
    bool solid = false;
};

std::optional<Hit> hitIn(const PlacedView& node, QPointF point,
                         const PresentationMap* presentations) {
    const auto p = enter(node, point, presentations);
    if (!p) return std::nullopt;
    const KindHits& hits = hitsOf(node);
    const bool inFrame = !hits.onlyThroughContent && holds(node.frame, *p);
    const QPointF inner = intoChildren(node, *p);
    std::optional<Hit> best;
    auto consider = [&](const PlacedView& child) {
        auto hit = hitIn(child, inner, presentations);
        if (hit && (!best || (hit->solid && !best->solid))) best = std::move(hit);
        return best && best->solid;
    };
    // Topmost first.
    if (hits.firstChildOnTop) {
        for (const auto& child : node.children)
            if (consider(child)) break;
    } else {
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child)
            if (consider(*child)) break;
    }
    if (!best) {
        if (!inFrame) return std::nullopt;
        best.emplace();
    }
    best->solid = best->solid || (inFrame && solidAt(node, *p));
    best->deepestFirst.push_back(&node);
    best->pointsDeepestFirst.push_back(*p);
    return best;
}

void collectHoverRegions(const PlacedView& node, QPointF point,
                         const PresentationMap* presentations,
                         std::vector<const PlacedView*>& out) {
    const auto p = enter(node, point, presentations);
    if (!p) return;
    if (node.kind() == ViewKind::Hover && holds(node.frame, *p)) out.push_back(&node);
    const QPointF inner = intoChildren(node, *p);
    for (const auto& child : node.children) collectHoverRegions(child, inner, presentations, out);
}

}  // namespace

HitPath HitPath::at(const PlacedView& root, QPointF point, const PresentationMap* presentations) {
    HitPath path;
    if (auto hit = hitIn(root, point, presentations)) {
        path.views_.assign(hit->deepestFirst.rbegin(), hit->deepestFirst.rend());
        path.points_.assign(hit->pointsDeepestFirst.rbegin(), hit->pointsDeepestFirst.rend());
    }
    return path;
}

const PlacedView* HitPath::deepestOf(ViewKind kind) const {
    const auto found = std::find_if(views_.rbegin(), views_.rend(), [kind](const PlacedView* view) {
        return view->kind() == kind;
    });
    return found == views_.rend() ? nullptr : *found;
}

const PlacedView* HitPath::contextMenuOwner() const {
    const auto found = std::find_if(views_.rbegin(), views_.rend(), [](const PlacedView* view) {
        return view->kind() == ViewKind::ContextMenu && !view->data().slotViews.empty();
    });
    return found == views_.rend() ? nullptr : *found;
}

std::optional<std::string> HitPath::tooltip() const {
    const PlacedView* owner = deepestOf(ViewKind::Tooltip);
    if (!owner) return std::nullopt;
    return owner->data().as<TooltipWrapper>().text;
}

const PlacedView* HitPath::scrollTarget(Axis axis) const {
    const auto found = std::find_if(views_.rbegin(), views_.rend(), [axis](const PlacedView* view) {
        if (!isScroller(view->kind())) return false;
        const Axes axes = scrollAxes(*view);
        return axis == Axis::Horizontal ? axes.horizontal : axes.vertical;
    });
    return found == views_.rend() ? nullptr : *found;
}

bool HitPath::deepestScrollsOnlySideways() const {
    const auto found = std::find_if(views_.rbegin(), views_.rend(), [](const PlacedView* view) {
        return isScroller(view->kind());
    });
    if (found == views_.rend()) return false;
    const Axes axes = scrollAxes(**found);
    return axes.horizontal && !axes.vertical;
}

std::vector<const PlacedView*> hoverRegionsAt(const PlacedView& root, QPointF point,
                                              const PresentationMap* presentations) {
    std::vector<const PlacedView*> regions;
    collectHoverRegions(root, point, presentations, regions);
    return regions;
}

QPointF clampedContentOffset(const PlacedView& scroller, QPointF wanted) {
    if (!isScroller(scroller.kind())) return {};
    const Axes axes = scrollAxes(scroller);
    auto clamp = [](bool scrollsAlong, double want, double content, double visible) {
        const double limit = std::max(0.0, content - visible);
        if (!scrollsAlong || !std::isfinite(want) || !std::isfinite(limit)) return 0.0;
        return std::clamp(want, 0.0, limit);
    };
    return {
        clamp(axes.horizontal, wanted.x(), scroller.contentSize.width(), scroller.frame.width()),
        clamp(axes.vertical, wanted.y(), scroller.contentSize.height(), scroller.frame.height())};
}

}  // namespace zuv::kit
