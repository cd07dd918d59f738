#include "app/handlers/ClipboardHandler.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zuv {
namespace {

class MemoryClipboard : public platform::Clipboard {
  public:
    [[nodiscard]] std::string text() const override { return text_; }
    void setText(const std::string& text) override {
        text_ = text;
        ++writes;
    }

    std::string text_;
    int writes = 0;
};

struct Sent {
    std::string nodeId;
    std::string event;
    bool operator==(const Sent&) const = default;
};

class ClipboardHandlerTest : public ::testing::Test {
  protected:
    void handle(std::string action, std::optional<std::string> content = std::nullopt,
                std::optional<std::string> requestId = std::nullopt) {
        ZuvMessage::ClipboardPayload payload;
        payload.action = std::move(action);
        payload.content = std::move(content);
        payload.requestId = std::move(requestId);
        handler.handle(payload, [this](const std::string& nodeId, const std::string& event) {
            sent.push_back({nodeId, event});
        });
    }

    MemoryClipboard clipboard;
    std::ostringstream out;
    ClipboardHandler handler{clipboard, out};
    std::vector<Sent> sent;
};

TEST_F(ClipboardHandlerTest, WritePutsTheTextOnTheClipboardAndAnswersNothing) {
    handle("write", "copied: a,b");
    EXPECT_EQ(clipboard.text_, "copied: a,b");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(out.str(), "\"Clipboard write successful\"\n");
}

TEST_F(ClipboardHandlerTest, WriteWithoutContentDoesNothingAtAll) {
    clipboard.text_ = "before";
    handle("write");
    EXPECT_EQ(clipboard.writes, 0);
    EXPECT_EQ(clipboard.text_, "before");
    EXPECT_EQ(out.str(), "");
}

TEST_F(ClipboardHandlerTest, ReadSendsTheWholeTextUnderTheRequestId) {
    clipboard.text_ = std::string(200, 'x');
    handle("read", std::nullopt, "r1");
    handle("read");
    EXPECT_EQ(sent, (std::vector<Sent>{{"r1", "clipboard:" + std::string(200, 'x')},
                                       {"", "clipboard:" + std::string(200, 'x')}}));
    // The lines show the length only: clipboards often hold passwords.
    EXPECT_EQ(out.str(),
              "\"Clipboard read:\" \"<200 characters>\"\n"
              "\"Clipboard read:\" \"<200 characters>\"\n");
}

TEST_F(ClipboardHandlerTest, AnEmptyClipboardReadsAsTheEmptyText) {
    handle("read", std::nullopt, "r");
    EXPECT_EQ(sent, (std::vector<Sent>{{"r", "clipboard:"}}));
}

TEST_F(ClipboardHandlerTest, OtherActionsAreReportedAndUnanswered) {
    handle("Read", std::nullopt, "r");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(out.str(), "\"Unknown clipboard action:\" \"Read\"\n");
}

}  // namespace
}  // namespace zuv
