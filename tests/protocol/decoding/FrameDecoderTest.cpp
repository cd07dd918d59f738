// One frame body in, a typed message or the reason for refusing it out; a
// refused frame leaves nothing behind and never reaches the mapping.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/decoding/FrameDecoder.h"
#include "support/Hex.h"
#include "support/MsgpackBuilder.h"
#include "support/RecordedMappingNotes.h"

namespace zuv {
namespace {

using testing::fromHex;
using testing::Mp;
using testing::RecordedMappingNotes;

std::string errorOf(std::string_view body, RecordedMappingNotes* notes = nullptr) {
    try {
        testing::readBothWays<wire::Codec<RawMessage>>(body);  // checks that both agree
    } catch (const wire::ReadError&) {
    }
    RecordedMappingNotes recorded;
    const auto result = decodeFrame(body, recorded);
    if (notes) *notes = recorded;
    const auto* error = std::get_if<FrameError>(&result);
    return error ? error->text : "<decoded>";
}

TEST(FrameDecoder, DecodesAndMapsAGoodFrame) {
    RecordedMappingNotes notes;
    const auto result =
        decodeFrame(Mp::map({{"type", "service"},
                             {"payload", Mp::map({{"service", "battery"}, {"action", "status"}})}})
                        .bytes(),
                    notes);
    const auto* message = std::get_if<ZuvMessage>(&result);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->as<ZuvMessage::ServicePayload>()->action, "status");
    EXPECT_EQ(notes.types, std::vector<std::string>{"service"});
    EXPECT_TRUE(notes.patchCounts.empty() && notes.refusals.empty() && notes.unknownTypes.empty());
}

TEST(FrameDecoder, RefusedFramesGiveTheirReasonAndReachNoMapping) {
    const struct {
        std::string_view what;
        std::string body;
        std::string_view error;
    } cases[] = {
        {"empty body", "", "malformed frame at byte 0: truncated"},
        {"no type", Mp::map({{"payload", Mp::map({})}}).bytes(), "missing required key at type"},
        {"bad field after good ones",
         Mp::map({{"type", "clipboard"},
                  {"payload", Mp::map({{"action", "write"}, {"content", "x"}, {"requestId", 7}})}})
             .bytes(),
         "Invalid format for String length: 7 at payload.requestId"},
        {"reserved byte at the end", Mp::map({{"type", "quit"}, {"x", Mp::raw("\xc1")}}).bytes(),
         "reserved byte 0xc1"},
        {"hostile count", fromHex("dd ff ff ff ff"), "more items than bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what));
        RecordedMappingNotes notes;
        EXPECT_NE(errorOf(c.body, &notes).find(c.error), std::string::npos) << errorOf(c.body);
        EXPECT_TRUE(notes.empty()) << "nothing of a refused frame reaches the mapping";
    }
}

TEST(FrameDecoder, EachFrameStandsOnItsOwn) {
    const std::string good = Mp::map({{"type", "settingsOpen"}}).bytes();
    const std::string bad =
        Mp::map({{"type", "notify"}, {"payload", Mp::map({{"sound", 1}})}}).bytes();
    for (int round = 0; round < 3; ++round) {
        RecordedMappingNotes notes;
        EXPECT_TRUE(std::holds_alternative<FrameError>(decodeFrame(bad, notes)));
        const auto result = decodeFrame(good, notes);
        ASSERT_TRUE(std::holds_alternative<ZuvMessage>(result));
        EXPECT_NE(std::get<ZuvMessage>(result).as<ZuvMessage::SettingsOpen>(), nullptr);
    }
}

TEST(FrameDecoder, ReadEnvelopeKeepsTheRawFields) {
    const auto result = readEnvelope(
        Mp::map({{"type", "patch"},
                 {"payload",
                  Mp::map({{"patches", Mp::list({Mp::map({{"op", "remove"}, {"id", "a"}}),
                                                 Mp::map({{"op", "remove"}, {"id", "b"}})})}})}})
            .bytes());
    const auto* raw = std::get_if<RawMessage>(&result);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->type, "patch");
    EXPECT_EQ(raw->payload->patches->size(), 2u);
}

}  // namespace
}  // namespace zuv
