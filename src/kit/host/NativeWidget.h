#pragma once

// The real Qt widget behind a view the host does not paint alone: a field,
// an editor or a hosted live native. It is made with its live node, follows
// the node's description on every render, and reports edits through the
// callbacks the node holds at that moment.

#include <QRectF>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/host/LiveNode.h"

class QWidget;

namespace zuv::kit {

class NativeWidget {
  public:
    // The widget the node's kind places over it; null for kinds that are painted.
    static std::unique_ptr<NativeWidget> create(LiveNode& node);
    virtual ~NativeWidget();

    QWidget& widget() const { return *widget_; }

    // After each render: placeholder, the id secrets are kept under, and for
    // editors a new driver text that replaces the local one. Edits that the
    // render causes are handed to `send` for the host to report afterwards.
    virtual void rendered(std::vector<std::function<void()>>& send) = 0;

    // After each layout: where the field sits in host coordinates, what of it
    // its scroll ancestors leave visible, and the environment it sees.
    void place(const PlacedView* placed, const QRectF& rect, const QRectF& visible);

  protected:
    // See-through widgets draw only their text over the bezel the host paints.
    NativeWidget(LiveNode& node, QWidget* widget, bool seeThrough = true);
    virtual QRectF contentRect(const QRectF& frame) const = 0;

    // Reports through the callback the node holds now; the copy outlives a
    // re-render that replaces the node's description while the event runs.
    void report(const std::function<void(const std::string&)>& callback, const std::string& text);

    LiveNode& node_;

  private:
    QWidget* widget_;
    std::shared_ptr<const Environment> environment_;
};

}  // namespace zuv::kit
