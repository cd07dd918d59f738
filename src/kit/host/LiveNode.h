#pragma once

// One node of the live tree: the description last rendered at its place, the
// local state kept there, and the native widget it owns. A node lives as long
// as its place (kind, slot or sibling id, and the chain above it) stays.

#include <QPointF>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kit/Description.h"
#include "kit/host/NodeAnimationState.h"
#include "kit/layout/PlacedView.h"

class QWidget;

namespace zuv::kit {

class LiveNode;
class LiveNative;
class NativeDrawing;
class NativeWidget;
struct RowState;

// What live nodes need from the widget hosting them.
class LiveHost {
  public:
    virtual ~LiveHost() = default;
    virtual QWidget& surface() = 0;
    // Runs `send` as one event to the outside; the host keeps itself intact
    // while the receiver re-renders or drops the node that reported.
    virtual void report(const std::function<void()>& send) = 0;
    // A local value changed: fold it in, lay out and paint again.
    virtual void localStateChanged() = 0;
    virtual void nodeGone(LiveNode& node) = 0;
    // Deletes a native widget now, or once no event is running through it.
    virtual void retire(QWidget* widget) = 0;
};

// The value a control keeps for itself, seeded once from its first description.
using ControlValue = std::variant<std::monostate, std::string, bool, double>;

class LiveNode {
  public:
    LiveNode(LiveHost& host, const View& view);
    ~LiveNode();
    LiveNode(const LiveNode&) = delete;
    LiveNode& operator=(const LiveNode&) = delete;

    LiveHost& host;
    const ViewKind kind;
    View view;       // the description last rendered here
    View effective;  // the description with the local state folded in

    std::vector<std::unique_ptr<LiveNode>> children;   // one per description child
    std::vector<std::unique_ptr<LiveNode>> slotNodes;  // one per description slot
    std::optional<SlotName> slot;                      // set on the nodes of slots

    ControlValue value;
    QPointF scrollOffset;
    bool hovered = false;
    bool pushed = false;  // navigation links: their destination is the shown page
    NodeAnimationState animation;
    std::unique_ptr<NativeWidget> native;
    // Natives with live state: the live half, and the drawing that paints through it.
    std::shared_ptr<LiveNative> live;
    std::shared_ptr<const NativeDrawing> liveDrawing;

    // Set by the host after each layout; null while the node is not shown.
    const PlacedView* placed = nullptr;

    // Expires with the node; for work that may outlive it (an open menu).
    const std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);

    // The id events and secrets are known by: the view's own, or the one its
    // outermost wrapper carries.
    std::string identity;

    template <class T>
    T& valueAs() {
        return std::get<T>(value);
    }

    // Tables' and sourced lists' row state, made on first use; read on a
    // node that never made one, it holds the defaults.
    RowState& rows();
    const RowState& rows() const;
    bool keepsRows() const { return rows_ != nullptr; }

  private:
    std::unique_ptr<RowState> rows_;
};

}  // namespace zuv::kit
