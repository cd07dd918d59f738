#include "protocol/codec/Framing.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zuv::wire {
namespace {

using Kind = FrameCutter::Step::Kind;

std::string prefixOf(std::size_t length) {
    const auto prefix = lengthPrefix(length);
    return {prefix.begin(), prefix.end()};
}

TEST(FramingTest, PrefixIsTheBigEndianBodyLength) {
    EXPECT_EQ(framed("abc"), std::string("\0\0\0\3abc", 7));
    EXPECT_EQ(prefixOf(0x01020304), "\x01\x02\x03\x04");
    EXPECT_EQ(prefixOf(0xffffffff), "\xff\xff\xff\xff");
    EXPECT_THROW(lengthPrefix(std::size_t(1) << 32), std::length_error);
}

TEST(FramingTest, CutterTakesWholeFramesOnlyAndKeepsTheRest) {
    FrameCutter cutter;
    struct Step {
        std::string appended;
        Kind kind;
        std::size_t available;
        std::uint32_t length;
        std::string body;
        std::size_t missing;  // before the step
    };
    const Step steps[] = {
        {"", Kind::needLengthPrefix, 0, 0, "", 0},
        {std::string("\0\0", 2), Kind::needLengthPrefix, 2, 0, "", 0},
        {std::string("\0\3a", 3), Kind::needBody, 5, 3, "", 2},
        {"bc" + framed("") + framed("xy").substr(0, 5), Kind::frame, 16, 3, "abc", 0},
        {"", Kind::frame, 9, 0, "", 0},
        {"", Kind::needBody, 5, 2, "", 1},
        {"y", Kind::frame, 6, 2, "xy", 0},
        {"", Kind::needLengthPrefix, 0, 0, "", 0},
    };
    for (const auto& s : steps) {
        cutter.append(s.appended);
        EXPECT_EQ(cutter.missing(), s.missing) << s.available;
        const auto step = cutter.next();
        EXPECT_EQ(step.kind, s.kind) << s.available;
        EXPECT_EQ(step.available, s.available);
        EXPECT_EQ(step.length, s.length) << s.available;
        EXPECT_EQ(step.body, s.body) << s.available;
    }
}

TEST(FramingTest, ShrinkingKeepsWhatIsHeldAndTheCutterGoesOn) {
    const std::string large(std::size_t(1) << 20, 'L');
    FrameCutter cutter;
    // A large frame with the start of a small one behind it: nothing is given back.
    cutter.append(framed(large) + framed("next").substr(0, 6));
    EXPECT_EQ(cutter.next().body, large);
    cutter.shrink(64);
    EXPECT_EQ(cutter.buffered(), 6u);
    cutter.append("xt");
    EXPECT_EQ(cutter.next().body, "next");
    // Nothing held: the room goes, and the next frames are cut as before.
    cutter.shrink(64);
    EXPECT_EQ(cutter.buffered(), 0u);
    cutter.append(framed("a") + framed(large));
    EXPECT_EQ(cutter.next().body, "a");
    EXPECT_EQ(cutter.next().body, large);
    EXPECT_EQ(cutter.next().kind, Kind::needLengthPrefix);
}

TEST(FramingTest, APrefixPastTheCapIsRefusedForGoodAndTheCapItselfIsAccepted) {
    FrameCutter atTheCap;
    atTheCap.append(prefixOf(kMaxFrameLength) + "x");
    EXPECT_EQ(atTheCap.next().kind, Kind::needBody);

    for (const std::uint32_t length : {kMaxFrameLength + 1, 0xffffffffu, 0x67676767u}) {
        FrameCutter cutter;
        cutter.append(prefixOf(length) + "more");
        const auto step = cutter.next();
        EXPECT_EQ(step.kind, Kind::tooLong) << length;
        EXPECT_EQ(step.length, length);
        cutter.append(framed("a whole frame after it"));
        EXPECT_EQ(cutter.next().kind, Kind::tooLong) << length;
    }
}

}  // namespace
}  // namespace zuv::wire
