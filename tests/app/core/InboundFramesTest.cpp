#include "app/core/InboundFrames.h"

#include <gtest/gtest.h>

#include "network/SocketServer.h"
#include "support/BlockingQueue.h"
#include "support/CapturedOutput.h"
#include "support/ClipboardMessages.h"
#include "support/DriverClient.h"
#include "support/MsgpackBuilder.h"
#include "support/ScratchDir.h"

namespace zuv {
namespace {

using testing::BlockingQueue;
using testing::CapturedOutput;
using testing::DriverClient;
using testing::Mp;
using testing::ScratchDir;

std::string clipboardRead(const std::string& requestId) {
    return testing::clipboardRead(requestId).bytes();
}

TEST(InboundFramesTest, ADecodedFrameIsDescribedMappedAndDeliveredInThatOrder) {
    const std::string body =
        Mp::map({{"type", "render"},
                 {"payload", Mp::map({{"root", Mp::map({{"type", "VStack"}, {"id", "r"}})}})}})
            .bytes();
    CapturedOutput out;
    std::vector<ZuvMessage> delivered;
    receiveFrame(body, out.stream(), [&](ZuvMessage message) {
        out.stream() << "(delivered)\n";
        delivered.push_back(std::move(message));
    });
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_NE(delivered[0].as<ZuvMessage::RenderPayload>(), nullptr);
    const std::string lines[] = {
        "\"Processing message of " + std::to_string(body.size()) + " bytes\"\n",
        "\"Decoded message type:\" \"render\"\n",
        "\"Root view type:\" \"VStack\"\n",
        "\"parseMessage: type =\" \"render\"\n",
        "(delivered)\n",
        "\"Message dispatched to handler\"\n",
    };
    const std::string text = out.text();
    std::size_t at = 0;
    for (const auto& line : lines) {
        const auto found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "in:\n" << text;
        at = found + line.size();
    }
}

TEST(InboundFramesTest, BadFramesAreSkippedAndTheConnectionStaysOpen) {
    const std::string good = clipboardRead("x");
    struct Case {
        const char* name;
        std::string body;
    };
    const Case cases[] = {
        {"empty body", ""},
        {"type of the wrong kind", Mp::map({{"type", 5}}).bytes()},
        {"no type", Mp::map({{"payload", Mp::map({})}}).bytes()},
        {"truncated body", good.substr(0, good.size() - 3)},
        {"payload field of the wrong kind",
         Mp::map({{"type", "clipboard"}, {"payload", Mp::map({{"content", 5}})}}).bytes()},
        {"not a map", Mp::list({"clipboard"}).bytes()},
    };
    ScratchDir scratch;
    const std::string path = (scratch.path() / "driver.sock").string();
    CapturedOutput out;
    BlockingQueue<ZuvMessage> inbox;
    SocketServer server(path, out.stream());
    server.onMessage = [&](std::string_view body) {
        receiveFrame(body, out.stream(),
                     [&](ZuvMessage message) { inbox.push(std::move(message)); });
    };
    server.start();
    DriverClient driver(path);
    for (const auto& c : cases) {
        driver.sendFrame(c.body);
        driver.sendFrame(clipboardRead(c.name));
        const auto message = inbox.pop();
        ASSERT_TRUE(message) << c.name;
        const auto* clipboard = message->as<ZuvMessage::ClipboardPayload>();
        ASSERT_NE(clipboard, nullptr) << c.name;
        EXPECT_EQ(clipboard->requestId, c.name);
    }
    server.stop();
    EXPECT_EQ(out.count("\"Failed to process message:\""), std::size(cases));
    EXPECT_EQ(out.count("\"Message dispatched to handler\""), std::size(cases));
    EXPECT_EQ(out.count("Client connected"), 1u);
}

}  // namespace
}  // namespace zuv
