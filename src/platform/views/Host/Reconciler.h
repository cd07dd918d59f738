#pragma once

// Brings a live tree in line with a new description. A node is kept when the
// view at its place has the same kind; children are matched by id among their
// siblings (by position when they have none), slots by their name (context
// menu items by id). Everything else is made afresh, seeded from the
// description, and reports nothing.

#include <functional>
#include <memory>
#include <vector>

#include "platform/views/Host/LiveNode.h"

namespace zuv::platform::views {

class Reconciler {
  public:
    explicit Reconciler(LiveHost& host) : host_(host) {}

    std::unique_ptr<LiveNode> reconcile(std::unique_ptr<LiveNode> old, const View& view);

    // Events the render itself caused (a text editor taking a new driver
    // text), to be sent once the host is consistent again.
    std::vector<std::function<void()>> takeReports() { return std::move(reports_); }

  private:
    std::unique_ptr<LiveNode> reconcile(std::unique_ptr<LiveNode> old, const View& view,
                                        const std::string& outerId);
    void reconcileChildren(LiveNode& node);
    void reconcileSlots(LiveNode& node);

    LiveHost& host_;
    std::vector<std::function<void()>> reports_;
};

}  // namespace zuv::platform::views
