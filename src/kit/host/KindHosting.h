#pragma once

// What the host does for the kinds whose live nodes keep a value of their
// own, take clicks, animate a value of their own, stand in for a native
// widget, build only the rows in sight, move or clip what they hold, or
// animate what they hold. Each hook left empty means the kind has none of it.

#include <QPointF>
#include <QRectF>
#include <Qt>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "kit/KindEntry.h"
#include "kit/animation/AnimationClock.h"
#include "kit/host/LiveNode.h"
#include "kit/host/ShownEdit.h"

namespace zuv::kit {

// A press on one view of the path under the pointer.
struct ControlPress {
    LiveNode* node;  // null when no live node stands behind the view
    const PlacedView& placed;
    QPointF point;  // in the coordinates the view's frame is given in
    QPointF shift;  // from host coordinates to those
    Qt::KeyboardModifiers modifiers;
    // Set by a press that follows the pointer itself until released, and
    // by one that wants to know where it was released.
    std::function<void(QPointF hostPoint)>& follow;
    std::function<void(QPointF hostPoint)>& release;
};

enum class PressOutcome {
    Passed,   // nothing to press there: the views below may take it
    Taken,    // acted on, or swallowed
    Dragging  // acted on, and the pointer moves the view until released
};

struct KindHosting {
    // Seeds the value the node keeps from its first description.
    void (*seed)(LiveNode&) = nullptr;
    // Folds the node's local state into the description it shows.
    void (*fold)(LiveNode&, ShownEdit&) = nullptr;
    PressOutcome (*press)(const ControlPress&) = nullptr;
    // Follows a drag the press started; `point` is in the view's frame coordinates.
    void (*drag)(LiveNode&, QPointF point) = nullptr;
    // The pointer's shape over the view at `point` (in the coordinates its
    // frame is given in); none: what the views below it ask for.
    std::optional<Qt::CursorShape> (*cursor)(const PlacedView&, QPointF point) = nullptr;
    // A key pressed while the view was the last one clicked that takes keys;
    // true when it used the key.
    bool (*key)(LiveNode&, int key, Qt::KeyboardModifiers) = nullptr;
    // Pressed even while disabled; other disabled kinds swallow the click.
    bool pressedWhenDisabled = false;
    // The native widget the host places over the view; null: painted only.
    std::unique_ptr<NativeWidget> (*widget)(LiveNode&) = nullptr;
    // A value of its own that animates (an offset, a colour): starts it from
    // what was shown, and gives the payload as shown now (nothing while that
    // is the description's).
    void (*captureShown)(AnimatedProperties&, const PlacedView& shown) = nullptr;
    std::optional<Payload> (*presented)(LiveNode&, AnimationClock&) = nullptr;

    // Tables and lists with a row source build only the rows in sight: what
    // a render's description says of the rows kept (a table's wanted
    // selection), taken before they are built, with the events it causes
    // added to `reports`;
    void (*takeRows)(LiveNode&, bool fresh, std::vector<std::function<void()>>& reports) = nullptr;
    // `view` with the rows in sight built as its children;
    View (*withRows)(LiveNode&, const View& view) = nullptr;
    // whether scrolling or resizing left rows in sight that are not built;
    bool (*rowsOutOfSight)(const LiveNode&) = nullptr;
    // and, after each layout, what of it the rows in sight depend on.
    void (*laidOut)(LiveNode&, const PlacedView&) = nullptr;

    // Placed with `visible` (in its frame's coordinates) in sight: adjusts
    // what it shows to that (pins section headers).
    void (*shownIn)(PlacedView&, const QRectF& visible) = nullptr;
    // Moves or clips what it holds: `shift` takes its children's frames to
    // host coordinates, `visible` is the area of the host they may show in.
    void (*enclose)(const PlacedView&, QPointF& shift, QRectF& visible) = nullptr;
    // Shows an activity of its own while in sight, which the host paces.
    bool (*busy)(const PlacedView&) = nullptr;

    // Animation wrappers: the value watched, and the animation the changes
    // below run with once it changed.
    const AnimationWrapper& (*watch)(const View&) = nullptr;
    // Transition wrappers: how what they hold enters when inserted and
    // leaves when removed under an animation.
    const Transition& (*transition)(const View&) = nullptr;
    // Content transitions: how new content replaces the old under an animation.
    ContentTransition (*contentTransition)(const View&) = nullptr;
};

inline const KindHosting* hostingOf(ViewKind kind) {
    return kindEntry(kind).parts.hosting;
}

// One hook of a kind's hosting; null when the kind has none.
template <class Hook>
Hook hookOf(ViewKind kind, Hook KindHosting::*hook) {
    const KindHosting* hosting = hostingOf(kind);
    return hosting ? hosting->*hook : nullptr;
}

// What a scroller or a clip holds shows only within its frame, moved by how
// far it has scrolled.
inline void clipToFrame(const PlacedView& placed, QPointF& shift, QRectF& visible) {
    visible &= placed.frame.translated(shift);
    shift -= placed.contentOffset;
}

// Sets a control's value; when it really changed, shows it, then reports it
// through the callback the node's description holds now.
template <class T, class Callback>
void change(LiveNode& node, const T& value, const Callback& callback) {
    if (std::get<T>(node.value) == value) return;
    node.value = value;
    LiveHost& host = node.host;
    host.localStateChanged();
    if (callback) host.report([callback, value] { callback(value); });
}

template <class Callback>
void fire(LiveHost& host, const Callback& callback) {
    if (callback) host.report([callback] { callback(); });
}

}  // namespace zuv::kit
