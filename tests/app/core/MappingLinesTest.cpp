// The diagnostic lines the runtime writes about mapping a frame: the type,
// a patch's count, an unknown type and a refused flat list, in that order.

#include "app/core/MappingLines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "protocol/decoding/FrameDecoder.h"
#include "support/MsgpackBuilder.h"

namespace zuv {
namespace {

using testing::Mp;

struct Mapped {
    ZuvMessage message;
    std::string lines;
};

Mapped mapFrame(const Mp& frame) {
    std::ostringstream out;
    MappingLines lines(out);
    auto result = decodeFrame(frame.bytes(), lines);
    if (auto* error = std::get_if<FrameError>(&result)) {
        ADD_FAILURE() << "refused: " << error->text;
        return {};
    }
    return {std::get<ZuvMessage>(std::move(result)), out.str()};
}

Mp message(std::string_view type, std::initializer_list<std::pair<std::string_view, Mp>> payload) {
    return Mp::map({{"type", std::string(type)}, {"payload", Mp::map(payload)}});
}
Mp bare(std::string_view type) {
    return Mp::map({{"type", std::string(type)}});
}

TEST(MappingLines, WritesTheTypeLineForEveryMessage) {
    EXPECT_EQ(mapFrame(bare("clipboard")).lines, "\"parseMessage: type =\" \"clipboard\"\n");
    EXPECT_EQ(mapFrame(message("service", {{"service", "battery"}, {"action", "status"}})).lines,
              "\"parseMessage: type =\" \"service\"\n");
    EXPECT_EQ(mapFrame(message("quit", {{"title", "x"}})).lines,
              "\"parseMessage: type =\" \"quit\"\n");
    EXPECT_EQ(mapFrame(bare("a\"b\\c\nd")).lines,
              "\"parseMessage: type =\" \"a\\\"b\\\\c\\nd\"\n"
              "Unknown message type: a\"b\\c\nd\n");
}

TEST(MappingLines, UnknownTypesBecomeQuitAfterTheirLine) {
    for (const std::string_view type : {"Render", "", "quit ", "flatrender"}) {
        SCOPED_TRACE(std::string(type));
        const Mapped mapped =
            mapFrame(message(type, {{"root", Mp::map({{"id", "0"}, {"type", "Text"}})}}));
        EXPECT_NE(mapped.message.as<ZuvMessage::Quit>(), nullptr);
        EXPECT_EQ(mapped.lines, "\"parseMessage: type =\" \"" + std::string(type) +
                                    "\"\nUnknown message type: " + std::string(type) + "\n");
    }
}

TEST(MappingLines, PatchWritesItsCount) {
    const char* const none =
        "\"parseMessage: type =\" \"patch\"\n"
        "\"parseMessage: parsing patch, patches count =\" 0\n";
    EXPECT_EQ(mapFrame(bare("patch")).lines, none);
    EXPECT_EQ(mapFrame(message("patch", {})).lines, none);

    const Mp patches = Mp::list(
        {Mp::map({{"op", "remove"}, {"id", "a"}}), Mp::map({{"op", "props"}, {"id", "b"}})});
    EXPECT_EQ(mapFrame(message("patch", {{"patches", patches}})).lines,
              "\"parseMessage: type =\" \"patch\"\n"
              "\"parseMessage: parsing patch, patches count =\" 2\n");
}

TEST(MappingLines, ARefusedFlatListIsWrittenAsItsLine) {
    std::ostringstream out;
    MappingLines lines(out);
    lines.flatTreeRefused("Flat node list refused: the tree of node \"0\" is too large");
    EXPECT_EQ(out.str(), "Flat node list refused: the tree of node \"0\" is too large\n");
}

}  // namespace
}  // namespace zuv
