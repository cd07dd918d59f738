#pragma once

// What the host does for the kinds whose live nodes keep a value of their
// own, take clicks, animate a value of their own or stand in for a native
// widget. Each hook left empty means the kind has none of it.

#include <QPointF>
#include <Qt>
#include <functional>
#include <memory>
#include <optional>

#include "platform/views/KindEntry.h"
#include "platform/views/animation/AnimationClock.h"
#include "platform/views/host/LiveNode.h"
#include "platform/views/host/ShownEdit.h"

namespace zuv::platform::views {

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
};

inline const KindHosting* hostingOf(ViewKind kind) {
    return kindEntry(kind).hosting;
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

}  // namespace zuv::platform::views
