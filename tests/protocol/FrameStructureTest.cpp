// Frames that are not well-formed MessagePack, and frames built to make a
// decoder allocate or recurse without bound: each is refused as a whole.

#include <gtest/gtest.h>

#include "protocol/RawMessage.h"
#include "protocol/codec/FrameScanner.h"
#include "protocol/codec/Wire.h"
#include "support/Hex.h"

namespace zuv::wire {
namespace {

using testing::fromHex;

// {"type": "quit"}
const std::string kQuitHex = "81 a4 74797065 a4 71756974";

struct FrameCase {
    std::string_view what;
    std::string body;
    bool accepted;
    std::string_view errorPart = "";  // expected inside the error text
};

void expectFrames(const std::vector<FrameCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what));
        if (c.accepted) {
            EXPECT_NO_THROW(readBody<RawMessage>(c.body));
            continue;
        }
        try {
            readBody<RawMessage>(c.body);
            ADD_FAILURE() << "accepted";
        } catch (const ReadError& error) {
            EXPECT_NE(std::string(error.what()).find(c.errorPart), std::string::npos)
                << error.what();
        }
    }
}

std::string quitWith(std::string_view extraKeyHex, std::string_view extraValueHex) {
    return fromHex("82 a4 74797065 a4 71756974") + fromHex(extraKeyHex) + fromHex(extraValueHex);
}

TEST(FrameStructure, TruncatedBodiesAreRefused) {
    const std::string whole = fromHex(kQuitHex);
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(readBody<RawMessage>(whole.substr(0, cut)), ReadError);
    }
    expectFrames({
        {"float cut short", quitWith("a1 78", "cb 00 00"), false, "truncated"},
        {"string claims more bytes", quitWith("a1 78", "a5 61"), false, "truncated"},
        {"map claims a second entry", fromHex("82 a4 74797065 a4 71756974"), false, "truncated"},
        {"bin 8 cut short", quitWith("a1 78", "c4 04 01"), false, "truncated"},
        {"ext cut short", quitWith("a1 78", "d6 01 00"), false, "truncated"},
    });
}

TEST(FrameStructure, ReservedByteAndNonStringKeysAreRefusedWhereverTheyAre) {
    expectFrames({
        {"reserved byte as the body", fromHex("c1"), false, "0xc1"},
        {"reserved byte in a value no reader reads", quitWith("a1 78", "c1"), false, "0xc1"},
        {"reserved byte inside a list", quitWith("a1 78", "92 01 c1"), false, "0xc1"},
        {"integer key at the top", fromHex("82 a4 74797065 a4 71756974 01 02"), false,
         "not a string"},
        {"nil key", fromHex("82 a4 74797065 a4 71756974 c0 02"), false, "not a string"},
        {"binary key", fromHex("82 a4 74797065 a4 71756974 c4 01 61 02"), false, "not a string"},
        {"integer key deep inside an unread value", quitWith("a1 78", "91 81 01 02"), false,
         "not a string"},
        {"key that is not UTF-8", quitWith("a2 c3 28", "01"), false, "UTF-8"},
        {"unknown key beside the envelope's is fine", quitWith("a1 78", "01"), true},
    });
}

TEST(FrameStructure, HostileCountsAreRefusedBeforeAnythingIsSized) {
    expectFrames({
        {"array 32 of 2^32-1 elements in 5 bytes", fromHex("dd ff ff ff ff"), false,
         "more items than bytes"},
        {"map 32 of 2^32-1 entries", fromHex("df ff ff ff ff"), false, "more items than bytes"},
        {"str 32 claiming 4 GiB", quitWith("a1 78", "db ff ff ff ff 61"), false, "truncated"},
        {"bin 32 claiming 4 GiB", quitWith("a1 78", "c6 ff ff ff ff 61"), false, "truncated"},
        {"ext 32 claiming 4 GiB", quitWith("a1 78", "c9 ff ff ff ff 01"), false, "truncated"},
        {"array 16 claiming more than the frame holds", quitWith("a1 78", "dc ff ff 01 02"), false,
         "more items than bytes"},
        {"nested hostile array", quitWith("a1 78", "91 dd 00 10 00 00"), false,
         "more items than bytes"},
    });
}

std::string nestedArrays(std::size_t depth) {
    // {"type": "quit", "x": [[...[]...]]} with `depth` arrays.
    return fromHex("82 a4 74797065 a4 71756974 a1 78") + std::string(depth - 1, char(0x91)) +
           fromHex("90");
}

TEST(FrameStructure, NestingIsCappedAtTheFrameLevel) {
    // The envelope map is one level, so kMaxNestingDepth - 1 arrays fill the cap.
    EXPECT_NO_THROW(readBody<RawMessage>(nestedArrays(kMaxNestingDepth - 1)));
    expectFrames({
        {"one level past the cap", nestedArrays(kMaxNestingDepth), false, "nesting deeper"},
        {"a hundred thousand levels", nestedArrays(100000), false, "nesting deeper"},
        {"nested maps past the cap",
         fromHex("82 a4 74797065 a4 71756974 a1 78") +
             [] {
                 std::string deep;
                 for (std::size_t i = 1; i < kMaxNestingDepth; ++i) deep += fromHex("81 a1 78");
                 return deep + fromHex("80");
             }(),
         false, "nesting deeper"},
    });
}

TEST(FrameStructure, WhatIsNotAMapEnvelopeFailsOnItsMissingType) {
    expectFrames({
        {"empty body", "", false, "truncated"},
        {"bare string", fromHex("a3 616263"), false, "missing required key at type"},
        {"bare nil", fromHex("c0"), false, "missing required key at type"},
        {"array", fromHex("91 a4 71756974"), false, "missing required key at type"},
        {"type as a number", fromHex("81 a4 74797065 05"), false,
         "Invalid format for String length: 5 at type"},
        {"payload without type", fromHex("81 a7 7061796c6f6164 80"), false,
         "missing required key at type"},
    });
}

TEST(FrameStructure, BytesAfterTheEnvelopeAndExtensionsAreNotLookedAt) {
    expectFrames({
        {"garbage after the map", fromHex(kQuitHex) + fromHex("c1 ff dd"), true},
        {"fixext in an unread value", quitWith("a1 78", "d4 01 00"), true},
        {"timestamp in an unread value", quitWith("a1 78", "d6 ff 00 00 00 01"), true},
        {"ext 8 in an unread value", quitWith("a1 78", "c7 02 05 01 02"), true},
    });
}

}  // namespace
}  // namespace zuv::wire
