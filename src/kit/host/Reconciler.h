#pragma once

// Brings a live tree in line with a new description. A node is kept when the
// view at its place has the same kind; children are matched by id among their
// siblings (by position when they have none), slots by their name (context
// menu items by id). Everything else is made afresh, seeded from the
// description, and reports nothing.
//
// It also decides what the render animates: below an animation wrapper whose
// watched value changed, nodes take that animation for their changes, inserted
// transition wrappers enter, removed children with a transition leave as
// ghosts, and changed content under a content transition crossfades.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "kit/animation/AnimationClock.h"
#include "kit/host/Ghost.h"
#include "kit/host/LiveNode.h"

namespace zuv::kit {

class Reconciler {
  public:
    Reconciler(LiveHost& host, AnimationClock& clock) : host_(host), clock_(clock) {}

    std::unique_ptr<LiveNode> reconcile(std::unique_ptr<LiveNode> old, const View& view);
    // Builds the rows now in sight of a table or list and brings its children in line.
    void rebuildRows(LiveNode& node);

    // Events the render itself caused (a text editor taking a new driver
    // text), to be sent once the host is consistent again.
    std::vector<std::function<void()>> takeReports() { return std::move(reports_); }
    // Views that left under an animation and are still to be painted.
    std::vector<Ghost> takeGhosts() { return std::move(ghosts_); }

  private:
    // Where a view is reconciled: under which node, with which animation,
    // and whether a fresh node there is the top of an insertion.
    struct Place {
        LiveNode* parent = nullptr;
        std::size_t index = 0;
        std::string outerId;
        std::optional<Animation> animation;
        bool entering = false;
    };

    std::unique_ptr<LiveNode> reconcile(std::unique_ptr<LiveNode> old, const View& view,
                                        const Place& place);
    // `oldFirstRow`: the row the current children start at, for lists built from a source.
    void reconcileChildren(LiveNode& node, Place place, std::size_t oldFirstRow = 0);
    void reconcileSlots(LiveNode& node, const Place& place);
    void animateChange(LiveNode& node, const View& view, bool fresh, Place& place);
    // A node removed from `place`: under an animation, a transition in its
    // wrapper chain keeps it painted as a ghost while it leaves.
    void leave(const LiveNode& gone, const Place& place);
    void crossfade(LiveNode& node, ContentTransition transition, const View& view,
                   const Animation& animation);

    LiveHost& host_;
    AnimationClock& clock_;
    std::vector<std::function<void()>> reports_;
    std::vector<Ghost> ghosts_;
};

}  // namespace zuv::kit
