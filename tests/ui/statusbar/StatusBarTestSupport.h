#pragma once

// A status-bar controller on the stand-in desktop, its debug lines captured
// and its events recorded; trees and patches written as JSON and read
// through the real frame decoder.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/CapturedOutput.h"
#include "support/ScratchDir.h"
#include "ui/StatusBarController.h"
#include "ui/UiTestSupport.h"
#include "ui/popover/StandInDesktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace zuv::ui::testing {

// The frame {"type": "patch", "payload": {"patches": <json>}} as the controller gets it.
inline PatchList patchesFromJson(const std::string& json) {
    const nlohmann::json frame = {{"type", "patch"},
                                  {"payload", {{"patches", nlohmann::json::parse(json)}}}};
    const auto message = decodedJsonFrame(frame);
    if (!message) return {};
    return message->as<ZuvMessage::PatchPayload>()->patches;
}

// The shape of a tree: "id(child,child)", a node without children list as its
// id alone, an empty list as "id()".
inline std::string shape(const ViewNode& node) {
    std::string text = node.id;
    if (!node.children) return text;
    text += "(";
    for (std::size_t i = 0; i < node.children->size(); ++i) {
        if (i > 0) text += ",";
        text += shape(*(*node.children)[i]);
    }
    return text + ")";
}

// Runs the event loop until `done` or `ms` milliseconds have passed.
template <class Done>
bool spinUntil(Done done, int ms = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

inline void spinFor(int ms) {
    spinUntil([] { return false; }, ms);
}

struct ControllerFixture {
    ControllerFixture() {
        auto desktop = makeStandInDesktop();
        item = static_cast<StandInStatusItem*>(desktop.item.get());
        popover = static_cast<StandInPopoverWindow*>(desktop.popover.get());
        controller =
            std::make_unique<StatusBarController>(std::move(desktop), out.stream(), logger);
        controller->setEventHandler(recordInto(events));
    }

    const ViewNode& tree() const { return *controller->viewStore().node(); }

    zuv::testing::CapturedOutput out;
    zuv::testing::ScratchDir dir;
    Logger logger{LogConfig{}, (dir.path() / "zuv.log").string(), -1};
    Events events;
    StandInStatusItem* item = nullptr;
    StandInPopoverWindow* popover = nullptr;
    std::unique_ptr<StatusBarController> controller;
};

}  // namespace zuv::ui::testing
