// File dialogs in the real runtime: an open panel waits for the user without
// holding up the messages that come after it.

#include <gtest/gtest.h>

#include "ServiceRuntimeFixture.h"

namespace zuv::testing {
namespace {

class FileDialogEndToEndTest : public ServiceRuntimeFixture {};

Mp fileDialogMessage(const std::string& action, const std::string& requestId) {
    return Mp::map({{"type", "fileDialog"},
                    {"payload", Mp::map({{"action", action}, {"requestId", requestId}})}});
}

TEST_F(FileDialogEndToEndTest, LaterMessagesAreAnsweredWhileAPanelIsOpen) {
    launch();
    driver->sendFrame(fileDialogMessage("pickFiles", "panel-1").bytes());

    const auto history = ask(*driver, serviceMessage("battery", "history", "after-panel"));
    EXPECT_EQ(history.map.value("type", ""), "serviceResponse");
    EXPECT_EQ(history.map.value("requestId", ""), "after-panel");

    // An unknown action is answered at once, also while a panel is open.
    const auto unknown = ask(*driver, fileDialogMessage("PickFiles", "unknown-1"));
    EXPECT_EQ(unknown.map, (nlohmann::json{{"type", "fileDialogResponse"},
                                           {"requestId", "unknown-1"},
                                           {"cancelled", true}}));
    quit();
    EXPECT_NE(runtime->output().find("\"FileDialog - action:\" \"pickFiles\"\n"), std::string::npos)
        << runtime->output();
    EXPECT_EQ(runtime->output().find("\"Not available yet:\" \"file dialogs\""), std::string::npos)
        << runtime->output();
}

}  // namespace
}  // namespace zuv::testing
