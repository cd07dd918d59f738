#pragma once

// A tree rendered from a driver's JSON into a live offscreen host, with the
// events it reports and ways to reach its controls.

#include <gtest/gtest.h>

#include <string>

#include "ui/UiTestSupport.h"

#include "kit/host/LiveNode.h"
#include "kit/host/ViewHost.h"

namespace zuv::ui::testing {

class HostedTree : public ::testing::Test {
  public:
    HostedTree() { host.resize(400, 300); }

    // The node under a vertical stack, as a popover shows it.
    void show(const std::string& nodeJson) {
        ::testing::internal::CaptureStdout();  // text builds write diagnostics
        host.render(
            render(R"({"id":"root","type":"VStack","children":[)" + nodeJson + "]}", events));
        ::testing::internal::GetCapturedStdout();
    }

    // The live control of that kind at or inside the node of `id`.
    const kit::LiveNode* live(const std::string& id, kit::ViewKind kind) const {
        const kit::LiveNode* node = host.findNode(id);
        while (node && node->kind != kind && !node->children.empty()) {
            node = node->children.front().get();
        }
        return node && node->kind == kind ? node : nullptr;
    }

    // Counts the placed views of a kind at or under `placed`.
    static int placedCount(const kit::PlacedView& placed, kit::ViewKind kind) {
        int count = placed.kind() == kind ? 1 : 0;
        for (const auto& child : placed.children) count += placedCount(child, kind);
        return count;
    }

    kit::ViewHost host;
    Events events;
};

}  // namespace zuv::ui::testing
