// The host's own input: clicks and drags on painted controls, focus for the
// native widgets, hover regions, the wheel, drops, context menus and tooltips.

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <utility>

#include "kit/KindEntry.h"
#include "kit/host/KindHosting.h"
#include "kit/host/NativeWidget.h"
#include "kit/host/TableRows.h"
#include "kit/host/ViewHost.h"
#include "kit/input/ContextMenuBuilder.h"
#include "kit/input/DropItems.h"
#include "kit/input/KindHits.h"

namespace zuv::kit {
namespace {

// The shape the pointer takes at the end of `path`: the resize arrows on a
// column's edge, else what the deepest view that asks for one wants.
std::optional<Qt::CursorShape> cursorAt(const HitPath& path, const LiveIndex& index) {
    if (onColumnEdge(path, index)) return Qt::SplitHCursor;
    for (std::size_t i = path.views().size(); i-- > 0;) {
        const PlacedView& placed = *path.views()[i];
        const KindHosting* hosting = hostingOf(placed.kind());
        if (!hosting || !hosting->cursor) continue;
        if (const auto shape = hosting->cursor(placed, path.points()[i])) return shape;
    }
    return std::nullopt;
}

}  // namespace

void ViewHost::updateHover(std::optional<QPointF> at) {
    std::vector<LiveNode*> under;
    if (at) {
        const PresentationMap* shown = ghosts_.empty() ? &presentations_ : &hitPresentations_;
        for (const PlacedView* region : hoverRegionsAt(placed_, *at, shown)) {
            if (LiveNode* node = liveOf(*region)) under.push_back(node);
        }
    }
    struct Change {
        std::weak_ptr<const bool> alive;
        LiveNode* node;
        bool inside;
    };
    std::vector<Change> changes;
    for (const auto& change : hover_.update(under)) {
        changes.push_back({change.region->alive, change.region, change.inside});
    }
    // Entering and leaving each report on their own; a report may re-render.
    for (const Change& change : changes) {
        if (change.alive.expired()) continue;
        change.node->hovered = change.inside;
        if (const auto onHover = change.node->view.data().as<HoverWrapper>().onHover) {
            report([onHover, inside = change.inside] { onHover(inside); });
        }
    }
}

// A click on the painted part of a hosted field (its bezel) focuses it too.
bool ViewHost::handFocus(const HitPath& path) {
    for (auto view = path.views().rbegin(); view != path.views().rend(); ++view) {
        const LiveNode* node = liveOf(**view);
        if (node && node->native) {
            node->native->widget().setFocus(Qt::MouseFocusReason);
            return true;
        }
    }
    return false;
}

// The deepest live native on the path, with where its own coordinates start;
// none when a tap or a control it holds lies under the point.
ViewHost::NativeTarget ViewHost::liveNativeOn(const HitPath& path, QPointF at) const {
    for (std::size_t i = path.views().size(); i-- > 0;) {
        const PlacedView& view = *path.views()[i];
        if (const KindHits* hits = kindEntry(view.kind()).parts.hits; hits && hits->keepsPointer)
            return {};
        LiveNode* node = liveOf(view);
        if (!node || !node->live) continue;
        if (!view.frame.contains(path.points()[i])) return {};
        const QPointF local = path.points()[i] - view.frame.topLeft();
        return {node->alive, node, at - local};
    }
    return {};
}

bool ViewHost::sendPointer(const NativeTarget& target, NativePointer::Phase phase, QPointF at,
                           Qt::KeyboardModifiers modifiers, QPointF wheelDelta) {
    if (!target.live() || !target.node->live) return false;
    // The native may report, and the report may re-render: keep it alive meanwhile.
    const std::shared_ptr<LiveNative> live = target.node->live;
    return live->pointer({phase, at - target.origin, wheelDelta, modifiers});
}

void ViewHost::updateNativeHover(std::optional<QPointF> at, Qt::KeyboardModifiers modifiers) {
    const NativeTarget under = at ? liveNativeOn(hitAt(*at), *at) : NativeTarget{};
    if (hoveredNative_.live() && hoveredNative_.node != under.node) {
        sendPointer(hoveredNative_, NativePointer::Phase::Leave, at.value_or(QPointF()), modifiers);
    }
    hoveredNative_ = under;
    if (at) sendPointer(under, NativePointer::Phase::Hover, *at, modifiers);
}

LiveNode* ViewHost::dropTargetAt(QPointF at) const {
    const PlacedView* target = hitAt(at).dropTarget();
    return target ? liveOf(*target) : nullptr;
}

QEvent::Type ViewHost::retiredEvent() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool ViewHost::event(QEvent* event) {
    if (event->type() == retiredEvent()) {
        retired_.clear();
        return true;
    }
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const auto text = hitAt(help->pos()).tooltip()) {
        QToolTip::showText(help->globalPos(), QString::fromStdString(*text), this);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void ViewHost::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const QPointF at = event->position();
    const HitPath path = hitAt(at);
    const bool fieldFocused = handFocus(path);
    const NativeTarget native = liveNativeOn(path, at);
    if (sendPointer(native, NativePointer::Phase::Press, at, event->modifiers())) {
        pressedNative_ = native;
        return;
    }
    // Before the press, which may report and re-render what the path holds.
    keyTarget_ = keyTakerOn(path);
    // The host takes the keys for what it paints; a field clicked keeps them.
    if (keyTarget_.live() && !fieldFocused) setFocus(Qt::MouseFocusReason);
    drag_ = pressControl(path, index_, at, event->modifiers());
}

// The deepest view on `path` that takes keys.
ViewHost::NativeTarget ViewHost::keyTakerOn(const HitPath& path) const {
    for (std::size_t i = path.views().size(); i-- > 0;) {
        const PlacedView& view = *path.views()[i];
        const KindHosting* hosting = hostingOf(view.kind());
        LiveNode* node = hosting && hosting->key ? liveOf(view) : nullptr;
        if (node) return {node->alive, node, {}};
    }
    return {};
}

void ViewHost::keyPressEvent(QKeyEvent* event) {
    const KindHosting* hosting = keyTarget_.live() ? hostingOf(keyTarget_.node->kind) : nullptr;
    if (!hosting || !hosting->key || !keyTarget_.node->placed ||
        !hosting->key(*keyTarget_.node, event->key(), event->modifiers())) {
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

void ViewHost::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if (pressedNative_.live() && (event->buttons() & Qt::LeftButton)) {
        sendPointer(pressedNative_, NativePointer::Phase::Move, at, event->modifiers());
        return;
    }
    if (drag_.node && (event->buttons() & Qt::LeftButton)) dragControl(drag_, at);
    if (drag_.follow && (event->buttons() & Qt::LeftButton)) drag_.follow(at);
    const auto shape = drag_.follow ? Qt::SplitHCursor : cursorAt(hitAt(at), index_);
    if (shape) {
        setCursor(*shape);
    } else if (testAttribute(Qt::WA_SetCursor)) {
        unsetCursor();
    }
    updateHover(at);
    updateNativeHover(at, event->modifiers());
}

void ViewHost::mouseReleaseEvent(QMouseEvent* event) {
    const NativeTarget pressed = std::exchange(pressedNative_, {});
    sendPointer(pressed, NativePointer::Phase::Release, event->position(), event->modifiers());
    // The release may report, and the report re-render.
    const auto release = std::exchange(drag_, {}).release;
    if (release) release(event->position());
}

void ViewHost::leaveEvent(QEvent*) {
    updateHover(std::nullopt);
    updateNativeHover(std::nullopt, Qt::NoModifier);
}

void ViewHost::contextMenuEvent(QContextMenuEvent* event) {
    const PlacedView* owner = hitAt(event->pos()).contextMenuOwner();
    LiveNode* node = owner ? liveOf(*owner) : nullptr;
    if (!node) return event->ignore();
    // Chosen after the owner is gone, an item does nothing.
    std::weak_ptr<const bool> alive = node->alive;
    auto menu = buildContextMenu(contextMenuItems(owner->data()), *owner->environment, this,
                                 [this, alive](const std::function<void()>& action) {
                                     if (!alive.expired()) report(action);
                                 });
    QMenu* shown = menu.release();
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->popup(event->globalPos());
    event->accept();
}

void ViewHost::wheelEvent(QWheelEvent* event) {
    // Without pixel deltas, one notch of 15° scrolls 20 points.
    const QPointF delta = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) / 120 * 20
                                                       : QPointF(event->pixelDelta());
    const HitPath path = hitAt(event->position());
    if (sendPointer(liveNativeOn(path, event->position()), NativePointer::Phase::Wheel,
                    event->position(), event->modifiers(), delta)) {
        return event->accept();
    }
    // Most mice turn only up and down: a view that scrolls only sideways
    // takes such a turn sideways, and passes it on when it can go no further.
    const bool sideways = delta.x() == 0 && path.deepestScrollsOnlySideways();
    if (!(sideways && scrollAlong(path, QPointF(delta.y(), 0))) && !scrollAlong(path, delta)) {
        return event->ignore();
    }
    refresh();
    event->accept();
}

bool ViewHost::scrollAlong(const HitPath& path, QPointF delta) {
    bool moved = false;
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const double along = axis == Axis::Horizontal ? delta.x() : delta.y();
        const PlacedView* scroller = along != 0 ? path.scrollTarget(axis) : nullptr;
        LiveNode* node = scroller ? liveOf(*scroller) : nullptr;
        if (!node) continue;
        QPointF wanted = node->scrollOffset;
        (axis == Axis::Horizontal ? wanted.rx() : wanted.ry()) -= along;
        const QPointF clamped = clampedContentOffset(*scroller, wanted);
        if (clamped == node->scrollOffset) continue;
        node->scrollOffset = clamped;
        moved = true;
    }
    return moved;
}

void ViewHost::dragEnterEvent(QDragEnterEvent* event) {
    if (offersDropItems(*event->mimeData()) && dropTargetAt(event->position())) {
        event->acceptProposedAction();
    }
}

void ViewHost::dragMoveEvent(QDragMoveEvent* event) {
    if (offersDropItems(*event->mimeData()) && dropTargetAt(event->position())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void ViewHost::dropEvent(QDropEvent* event) {
    LiveNode* node = dropTargetAt(event->position());
    if (!node) return event->ignore();
    event->acceptProposedAction();
    const auto items = dropItems(*event->mimeData());
    const auto onDrop = node->view.data().as<DropWrapper>().onDrop;
    if (!items.empty() && onDrop) report([onDrop, items] { onDrop(items); });
}

}  // namespace zuv::kit
