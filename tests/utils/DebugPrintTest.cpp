#include "utils/DebugPrint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace zuv {
namespace {

TEST(DebugPrint, QuotesTextsAndWritesNumbersAndFlagsAsTheyAre) {
    EXPECT_EQ(debugLine("Decoded message type:", std::string("render")),
              "\"Decoded message type:\" \"render\"");
    EXPECT_EQ(debugLine("count", 3, std::size_t(42), std::int64_t(-7), true, false),
              "\"count\" 3 42 -7 true false");
    EXPECT_EQ(debugLine(400.0, 0.5, 1e300, -2.0), "400.0 0.5 1e+300 -2.0");
    EXPECT_EQ(debugLine(), "");
    EXPECT_EQ(debugLine(std::string_view("")), "\"\"");
}

TEST(DebugPrint, EscapesQuotesBackslashesAndControlCharacters) {
    const struct {
        std::string_view text;
        std::string_view expected;
    } cases[] = {
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\path", R"("C:\\path")"},
        {"a\nb\tc\rd", R"("a\nb\tc\rd")"},
        {std::string_view("nul\0!", 5), R"("nul\0!")"},
        {"\x1b[0m", R"("\u{1b}[0m")"},
        {"\x7f", R"("\u{7f}")"},
        {"caf\xc3\xa9 \xf0\x9f\x98\x80", "\"caf\xc3\xa9 \xf0\x9f\x98\x80\""},
        {"it's", R"("it's")"},
    };
    for (const auto& c : cases) EXPECT_EQ(debugLine(c.text), c.expected);
}

TEST(DebugPrint, WritesListsInSquareBracketsWithTheirItemsInDebugForm) {
    EXPECT_EQ(debugLine("Registered hotkeys:", std::vector<std::string>{"cmd+k", "cmd+k", "a\"b"}),
              R"("Registered hotkeys:" ["cmd+k", "cmd+k", "a\"b"])");
    EXPECT_EQ(debugLine(std::vector<double>{1, 2.5}), "[1.0, 2.5]");
    EXPECT_EQ(debugLine(std::vector<std::string>{}), "[]");
}

TEST(DebugPrint, WritesWholeLines) {
    std::ostringstream out;
    debugPrintTo(out, "Patches count:", 2);
    plainPrintTo(out, "Client connected");
    EXPECT_EQ(out.str(), "\"Patches count:\" 2\nClient connected\n");
}

// Counts the flushes that reach it.
class FlushCounter : public std::stringbuf {
  public:
    int flushes = 0;

  protected:
    int sync() override {
        ++flushes;
        return std::stringbuf::sync();
    }
};

TEST(DebugPrint, LinesInABatchAreWrittenAtOnceAndFlushedWhenTheOutermostBatchEnds) {
    FlushCounter buffer;
    std::ostream out(&buffer);
    debugPrintTo(out, "alone");
    EXPECT_EQ(buffer.flushes, 1);
    {
        const BatchedLines outer;
        {
            const BatchedLines inner;
            for (int i = 0; i < 3; ++i) debugPrintTo(out, "row", i);
        }
        plainPrintTo(out, "after");
        EXPECT_EQ(buffer.str(), "\"alone\"\n\"row\" 0\n\"row\" 1\n\"row\" 2\nafter\n");
        EXPECT_EQ(buffer.flushes, 1);
    }
    EXPECT_EQ(buffer.flushes, 2);
}

}  // namespace
}  // namespace zuv
