#include "platform/views/input/HitPath.h"

#include <algorithm>
#include <cmath>

namespace zuv::platform::views {
namespace {

bool finiteRect(const QRectF& r) {
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) &&
           std::isfinite(r.height());
}

// Half-open, so neighbours sharing an edge never both hold a point.
bool holds(const QRectF& r, QPointF p) {
    return p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom();
}

bool scrolls(ViewKind kind) {
    return kind == ViewKind::ScrollView || kind == ViewKind::List || kind == ViewKind::Form ||
           kind == ViewKind::Table;
}

Axes scrollAxes(const PlacedView& node) {
    if (node.kind() == ViewKind::ScrollView) return node.data().as<ScrollContent>().axes;
    return {false, true};
}

bool hiddenByWrapper(const PlacedView& node) {
    switch (node.kind()) {
        case ViewKind::Opacity:
            return !(node.data().as<OpacityWrapper>().opacity > 0);
        case ViewKind::Scale: {
            const auto& scale = node.data().as<ScaleWrapper>();
            return scale.x == 0 || scale.y == 0 || !std::isfinite(scale.x) ||
                   !std::isfinite(scale.y);
        }
        default:
            return false;
    }
}

// The point in the node's own coordinates once its presentation is undone, or
// nothing when the node cannot be hit there at all.
std::optional<QPointF> enter(const PlacedView& node, QPointF p,
                             const PresentationMap* presentations) {
    if (!finiteRect(node.frame) || hiddenByWrapper(node)) return std::nullopt;
    if (presentations) {
        if (const auto found = presentations->find(&node); found != presentations->end()) {
            if (found->second.hides()) return std::nullopt;
            p = found->second.transform(node.frame).inverted().map(p);
        }
    }
    if (scrolls(node.kind()) && !holds(node.frame, p)) return std::nullopt;
    if (node.kind() == ViewKind::ClipShape) {
        const Shape& shape = node.data().as<ClipWrapper>().shape;
        const bool inside = shape.kind == ShapeKind::Rectangle ? holds(node.frame, p)
                                                               : shape.path(node.frame).contains(p);
        if (!inside) return std::nullopt;
    }
    return p;
}

// From the node's coordinates to those its children are placed in.
QPointF intoChildren(const PlacedView& node, QPointF p) {
    switch (node.kind()) {
        case ViewKind::Offset: {
            const auto& offset = node.data().as<OffsetWrapper>();
            return p - QPointF(offset.x, offset.y);
        }
        case ViewKind::Scale: {
            const auto& scale = node.data().as<ScaleWrapper>();
            const QPointF anchor(node.frame.x() + node.frame.width() * scale.anchor.x,
                                 node.frame.y() + node.frame.height() * scale.anchor.y);
            const QPointF d = p - anchor;
            return anchor + QPointF(d.x() / scale.x, d.y() / scale.y);
        }
        default:
            return scrolls(node.kind()) ? p + node.contentOffset : p;
    }
}

bool insideShape(const PlacedView& node, QPointF p) {
    const auto& content = node.data().as<ShapeContent>();
    const QPointF centre = node.frame.center();
    // Painting turns the outline about the centre; turn the point back instead.
    const QPointF unrotated = (QTransform::fromTranslate(-centre.x(), -centre.y()) *
                               QTransform().rotate(-content.rotationDegrees) *
                               QTransform::fromTranslate(centre.x(), centre.y()))
                                  .map(p);
    return content.shape.path(node.frame).contains(unrotated);
}

// Whether the node itself takes a hit at `p`, inside its frame. Shapes take
// hits inside their outline, taps and other content anywhere in their frame;
// containers and most wrappers only hold views that do.
bool solidAt(const PlacedView& node, QPointF p) {
    switch (node.kind()) {
        case ViewKind::Shape:
            return insideShape(node, p);
        case ViewKind::Color: {
            const Color& color = node.data().as<ColorContent>().color;
            return color.role != Color::Role::Clear && color.alpha > 0;
        }
        case ViewKind::Text:
        case ViewKind::Image:
        case ViewKind::Gradient:
        case ViewKind::Divider:
        case ViewKind::NavigationLink:
        case ViewKind::DisclosureGroup:
        case ViewKind::Tap:
            return true;
        default:  // controls and embedded natives, which lie between these two kinds
            return node.kind() >= ViewKind::TextField && node.kind() <= ViewKind::VisualEffect;
    }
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
    // Offsets and scales are only where they draw their content.
    const bool movesContent = node.kind() == ViewKind::Offset || node.kind() == ViewKind::Scale;
    const bool inFrame = !movesContent && holds(node.frame, *p);
    const QPointF inner = intoChildren(node, *p);
    std::optional<Hit> best;
    auto consider = [&](const PlacedView& child) {
        auto hit = hitIn(child, inner, presentations);
        if (hit && (!best || (hit->solid && !best->solid))) best = std::move(hit);
        return best && best->solid;
    };
    // Topmost first: a background's content lies above its layer; elsewhere
    // later children are drawn above earlier ones.
    if (node.kind() == ViewKind::Background) {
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
        if (!scrolls(view->kind())) return false;
        const Axes axes = scrollAxes(*view);
        return axis == Axis::Horizontal ? axes.horizontal : axes.vertical;
    });
    return found == views_.rend() ? nullptr : *found;
}

std::vector<const PlacedView*> hoverRegionsAt(const PlacedView& root, QPointF point,
                                              const PresentationMap* presentations) {
    std::vector<const PlacedView*> regions;
    collectHoverRegions(root, point, presentations, regions);
    return regions;
}

QPointF clampedContentOffset(const PlacedView& scroller, QPointF wanted) {
    if (!scrolls(scroller.kind())) return {};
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

}  // namespace zuv::platform::views
