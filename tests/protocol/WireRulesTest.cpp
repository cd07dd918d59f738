// Which encodings each kind of field accepts, with real bytes: every case is a
// one-key body {"v": <value>} read into a record whose field "v" has the kind.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "protocol/codec/Wire.h"
#include "support/Hex.h"
#include "support/MsgpackBuilder.h"
#include "support/ObjectTreeOracle.h"

namespace zuv::wire {
namespace {

using testing::fromHex;
using testing::Mp;

template <class T>
struct OptionalProbe {
    std::optional<T> v;
    static constexpr auto wireFields() { return std::tuple{field("v", &OptionalProbe::v)}; }
};

template <class T>
struct RequiredProbe {
    T v{};
    static constexpr auto wireFields() { return std::tuple{field("v", &RequiredProbe::v)}; }
};

struct Inner {
    std::string name;
    std::optional<double> size;
    static constexpr auto wireFields() {
        return std::tuple{field("name", &Inner::name), field("size", &Inner::size)};
    }
    bool operator==(const Inner&) const = default;
};

struct OptionalInner {
    std::optional<std::string> name;
    static constexpr auto wireFields() { return std::tuple{field("name", &OptionalInner::name)}; }
    bool operator==(const OptionalInner&) const = default;
};

enum class Outcome { Reads, Absent, Rejected };

template <class T>
struct Case {
    std::string_view encoding;
    std::string_view valueHex;
    Outcome outcome;
    T expected{};
};

std::string oneKeyBody(std::string_view valueHex) {
    return fromHex("81 a1 76") + fromHex(valueHex);
}

template <class T, template <class> class Probe = OptionalProbe>
void expectCases(const std::vector<Case<T>>& cases, Rules rules = Rules::Frame) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.encoding) + " [" + std::string(c.valueHex) + "]");
        const std::string bytes = oneKeyBody(c.valueHex);
        if (c.outcome == Outcome::Rejected) {
            EXPECT_THROW(testing::readBothWays<Codec<Probe<T>>>(bytes, rules), ReadError);
            continue;
        }
        const auto probe = testing::readBothWays<Codec<Probe<T>>>(bytes, rules);
        if constexpr (std::is_same_v<Probe<T>, OptionalProbe<T>>) {
            if (c.outcome == Outcome::Absent) {
                EXPECT_FALSE(probe.v.has_value());
            } else {
                ASSERT_TRUE(probe.v.has_value());
                EXPECT_EQ(*probe.v, c.expected);
            }
        } else {
            EXPECT_EQ(probe.v, c.expected);
        }
    }
}

constexpr auto Reads = Outcome::Reads;
constexpr auto Absent = Outcome::Absent;
constexpr auto Rejected = Outcome::Rejected;

TEST(WireRules, TextAcceptsTheFourStringFormsHoldingValidUtf8) {
    expectCases<std::string>({
        {"fixstr", "a1 61", Reads, "a"},
        {"empty fixstr", "a0", Reads, ""},
        {"str 8", "d9 01 61", Reads, "a"},
        {"str 16", "da 00 01 61", Reads, "a"},
        {"str 32", "db 00 00 00 01 61", Reads, "a"},
        {"four-byte UTF-8", "a4 f0 9f 98 80", Reads, "\xf0\x9f\x98\x80"},
        {"nil", "c0", Absent},
        {"bin 8 is not text", "c4 01 61", Rejected},
        {"integer", "05", Rejected},
        {"boolean", "c3", Rejected},
        {"array", "91 a1 61", Rejected},
        {"map", "81 a1 61 a1 62", Rejected},
        {"broken sequence", "a2 c3 28", Rejected},
        {"overlong NUL", "a2 c0 80", Rejected},
        {"surrogate half", "a3 ed a0 80", Rejected},
        {"beyond U+10FFFF", "a4 f4 90 80 80", Rejected},
        {"lone continuation byte", "a1 80", Rejected},
        {"cut sequence", "a2 e2 82", Rejected},
    });
}

TEST(WireRules, BooleanAcceptsOnlyFalseAndTrue) {
    expectCases<bool>({
        {"false", "c2", Reads, false},
        {"true", "c3", Reads, true},
        {"nil", "c0", Absent},
        {"integer 0", "00", Rejected},
        {"integer 1", "01", Rejected},
        {"text", "a4 74 72 75 65", Rejected},
        {"float 64", "cb 3f f0 00 00 00 00 00 00", Rejected},
    });
}

TEST(WireRules, IntegerAcceptsEveryIntegerFormThatFitsSigned64Bits) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    expectCases<std::int64_t>({
        {"positive fixint", "05", Reads, 5},
        {"negative fixint", "ff", Reads, -1},
        {"negative fixint -32", "e0", Reads, -32},
        {"uint 8", "cc c8", Reads, 200},
        {"uint 16", "cd 01 2c", Reads, 300},
        {"uint 32", "ce 00 01 00 00", Reads, 65536},
        {"uint 64 at the signed maximum", "cf 7f ff ff ff ff ff ff ff", Reads, kMax},
        {"int 8", "d0 80", Reads, -128},
        {"int 8 holding a positive value", "d0 05", Reads, 5},
        {"int 16", "d1 ff 00", Reads, -256},
        {"int 32", "d2 ff ff 00 00", Reads, -65536},
        {"int 64 at the minimum", "d3 80 00 00 00 00 00 00 00", Reads, kMin},
        {"nil", "c0", Absent},
        {"uint 64 beyond the signed range", "cf 80 00 00 00 00 00 00 00", Rejected},
        {"float 64 even when whole", "cb 40 00 00 00 00 00 00 00", Rejected},
        {"float 32", "ca 40 00 00 00", Rejected},
        {"boolean", "c3", Rejected},
        {"text", "a1 35", Rejected},
    });
}

TEST(WireRules, FloatAcceptsOnlyFloat64) {
    expectCases<double>({
        {"float 64", "cb 40 72 c0 00 00 00 00 00", Reads, 300.0},
        {"float 64 negative zero", "cb 80 00 00 00 00 00 00 00", Reads, -0.0},
        {"nil", "c0", Absent},
        {"float 32 of the same value", "ca 43 96 00 00", Rejected},
        {"integer 300", "cd 01 2c", Rejected},
        {"positive fixint", "05", Rejected},
        {"negative fixint", "ff", Rejected},
        {"boolean", "c2", Rejected},
        {"text", "a3 33 30 30", Rejected},
    });
}

TEST(WireRules, BinaryAcceptsOnlyTheBinForms) {
    using Bytes = std::vector<std::uint8_t>;
    expectCases<Bytes>({
        {"bin 8", "c4 02 01 02", Reads, Bytes{1, 2}},
        {"bin 16", "c5 00 01 ff", Reads, Bytes{0xff}},
        {"bin 32", "c6 00 00 00 00", Reads, Bytes{}},
        {"nil", "c0", Absent},
        {"text is not binary", "a2 01 02", Rejected},
        {"array of bytes", "92 01 02", Rejected},
    });
}

TEST(WireRules, ListReadsArraysAndTakesAnythingElseAsEmpty) {
    using Texts = std::vector<std::string>;
    expectCases<Texts>({
        {"fixarray", "92 a1 61 a1 62", Reads, Texts{"a", "b"}},
        {"array 16", "dc 00 01 a1 61", Reads, Texts{"a"}},
        {"array 32", "dd 00 00 00 01 a1 61", Reads, Texts{"a"}},
        {"empty array", "90", Reads, Texts{}},
        {"a text is no list", "a5 63 6d 64 2b 6b", Reads, Texts{}},
        {"a number is no list", "05", Reads, Texts{}},
        {"a map is no list", "81 a1 61 a1 62", Reads, Texts{}},
        {"nil", "c0", Absent},
        {"nil element", "92 a1 61 c0", Rejected},
        {"number element", "91 05", Rejected},
        {"binary element", "91 c4 01 61", Rejected},
    });
}

TEST(WireRules, TextMapReadsMapsAndTakesAnythingElseAsEmpty) {
    using Texts = std::map<std::string, std::string>;
    expectCases<Texts>({
        {"fixmap", "81 a1 61 a1 62", Reads, Texts{{"a", "b"}}},
        {"map 16", "de 00 01 a1 61 a1 62", Reads, Texts{{"a", "b"}}},
        {"map 32", "df 00 00 00 01 a1 61 a1 62", Reads, Texts{{"a", "b"}}},
        {"later duplicate wins", "82 a1 61 a1 62 a1 61 a1 63", Reads, Texts{{"a", "c"}}},
        {"empty array", "90", Reads, Texts{}},
        {"text", "a1 61", Reads, Texts{}},
        {"nil", "c0", Absent},
        {"nil value", "81 a1 61 c0", Rejected},
        {"number value", "81 a1 61 05", Rejected},
    });
}

TEST(WireRules, RecordReadsMapsAndTakesAnythingElseAsAMapWithoutKeys) {
    expectCases<OptionalInner>({
        {"map", "81 a4 6e 61 6d 65 a1 61", Reads, OptionalInner{"a"}},
        {"empty map", "80", Reads, OptionalInner{}},
        {"number", "05", Reads, OptionalInner{}},
        {"text", "a1 61", Reads, OptionalInner{}},
        {"array", "91 a1 61", Reads, OptionalInner{}},
        {"nil", "c0", Absent},
        {"field of the wrong type", "81 a4 6e 61 6d 65 05", Rejected},
    });
    expectCases<Inner>({
        {"required field present", "81 a4 6e 61 6d 65 a1 61", Reads, Inner{"a", std::nullopt}},
        {"number: its required field is missing", "05", Rejected},
        {"empty map", "80", Rejected},
    });
}

TEST(WireRules, RequiredFieldsRejectMissingKeysAndNilScalars) {
    EXPECT_THROW(readBody<RequiredProbe<std::string>>(fromHex("80")), ReadError);
    expectCases<std::string, RequiredProbe>({
        {"text", "a1 61", Reads, "a"},
        {"nil text", "c0", Rejected},
    });
    expectCases<bool, RequiredProbe>({{"nil boolean", "c0", Rejected}});
    expectCases<std::int64_t, RequiredProbe>({{"nil integer", "c0", Rejected}});
    expectCases<double, RequiredProbe>({{"nil float", "c0", Rejected}});
    expectCases<std::vector<std::string>, RequiredProbe>({{"nil list is empty", "c0", Reads, {}}});
    expectCases<std::map<std::string, std::string>, RequiredProbe>(
        {{"nil map is empty", "c0", Reads, {}}});
    expectCases<OptionalInner, RequiredProbe>({{"nil record", "c0", Reads, OptionalInner{}}});
    expectCases<Inner, RequiredProbe>({{"nil record missing its own field", "c0", Rejected}});
}

TEST(WireRules, JsonRulesAcceptIntegersForFloatsAndWholeFloatsForIntegers) {
    expectCases<double>(
        {
            {"float 64", "cb 3f f8 00 00 00 00 00 00", Reads, 1.5},
            {"positive integer", "cd 01 2c", Reads, 300.0},
            {"negative integer", "ff", Reads, -1.0},
            {"float 32 stays refused", "ca 3f c0 00 00", Rejected},
            {"boolean", "c3", Rejected},
        },
        Rules::Json);
    expectCases<std::int64_t>(
        {
            {"integer", "05", Reads, 5},
            {"whole float", "cb 40 00 00 00 00 00 00 00", Reads, 2},
            {"fractional float", "cb 3f f8 00 00 00 00 00 00", Rejected},
            {"NaN", "cb 7f f8 00 00 00 00 00 00", Rejected},
            {"infinity", "cb 7f f0 00 00 00 00 00 00", Rejected},
            {"2^63 is out of range", "cb 43 e0 00 00 00 00 00 00", Rejected},
            {"-2^63 fits", "cb c3 e0 00 00 00 00 00 00", Reads,
             std::numeric_limits<std::int64_t>::min()},
        },
        Rules::Json);
}

TEST(WireRules, KeysMatchExactlyAndTheLaterDuplicateWins) {
    struct Keyed {
        std::optional<std::string> title;
        static constexpr auto wireFields() { return std::tuple{field("title", &Keyed::title)}; }
    };
    const auto read = [](std::string_view hex) { return readBody<Keyed>(fromHex(hex)).title; };
    EXPECT_EQ(read("82 a5 7469746c65 a1 61 a5 7469746c65 a1 62"), "b");
    // The earlier value is never read, so even a bad one does not count.
    EXPECT_EQ(read("82 a5 7469746c65 05 a5 7469746c65 a1 62"), "b");
    EXPECT_THROW(read("82 a5 7469746c65 a1 62 a5 7469746c65 05"), ReadError);
    EXPECT_EQ(read("81 a5 5469746c65 a1 61"), std::nullopt) << "Title is not title";
    EXPECT_EQ(read("81 a6 7469746c6520 a1 61"), std::nullopt) << "no trimming";
    EXPECT_EQ(read("82 a5 6f74686572 05 a5 7469746c65 a1 61"), "a") << "surplus keys ignored";
}

struct Refusal {
    std::string_view hex;
    std::string_view error;
};

// Each body must be refused with exactly its error text.
template <class T>
void expectRefusals(std::initializer_list<Refusal> refusals) {
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.hex);
        try {
            readBody<T>(fromHex(c.hex));
            FAIL() << "the frame must be refused";
        } catch (const ReadError& error) {
            EXPECT_EQ(error.what(), c.error);
        }
    }
}

TEST(WireRules, TheFirstFailingFieldInTableOrderIsReportedWhateverTheMapOrder) {
    struct Ordered {
        std::optional<double> first;
        std::string second;
        std::optional<double> third;
        static constexpr auto wireFields() {
            return std::tuple{field("first", &Ordered::first), field("second", &Ordered::second),
                              field("third", &Ordered::third)};
        }
    };
    expectRefusals<Ordered>({
        // {"third": 1, "first": 1}
        {"82 a5 7468697264 01 a5 6669727374 01", "Invalid format: 1 at first"},
        // {"third": 1}: the missing required key comes first
        {"81 a5 7468697264 01", "missing required key at second"},
        // {"third": 1, "second": "x", "first": 1.5}
        {"83 a5 7468697264 01 a6 7365636f6e64 a1 78 a5 6669727374 cb 3ff8000000000000",
         "Invalid format: 1 at third"},
    });
}

// A set of fields shared by several records is listed once, in a base record,
// and joined to each table where it stands on the wire.
struct SharedFields {
    std::string name;
    std::optional<double> size;
    static constexpr auto wireFields() {
        return std::tuple{field("name", &SharedFields::name), field("size", &SharedFields::size)};
    }
};

struct Joined : SharedFields {
    std::optional<bool> first;
    std::optional<bool> last;
    static constexpr auto wireFields() {
        return std::tuple_cat(std::tuple{field("first", &Joined::first)},
                              inheritedFields<Joined, SharedFields>(),
                              std::tuple{field("last", &Joined::last)});
    }
};

TEST(WireRules, InheritedFieldsReadAndWriteWhereTheyAreJoined) {
    // {"last": true, "size": 2.5, "name": "a", "first": false}
    const Joined joined = readBody<Joined>(
        fromHex("84 a4 6c617374 c3 a4 73697a65 cb 4004000000000000 a4 6e616d65 a1 61 "
                "a5 6669727374 c2"));
    EXPECT_EQ(joined.name, "a");
    EXPECT_EQ(joined.size, 2.5);
    EXPECT_EQ(joined.first, false);
    EXPECT_EQ(joined.last, true);
    EXPECT_EQ(testing::toHex(writeBody(joined)),
              "84a56669727374c2a46e616d65a161a473697a65cb4004000000000000a46c617374c3");

    expectRefusals<Joined>({
        // {"first": true}: an inherited required field stays required
        {"81 a5 6669727374 c3", "missing required key at name"},
        // {"last": 1, "size": 1, "name": "a"}: the inherited field fails first
        {"83 a4 6c617374 01 a4 73697a65 01 a4 6e616d65 a1 61", "Invalid format: 1 at size"},
    });
}

TEST(WireRules, ErrorsNameTheKeyPathOfTheFailingValue) {
    struct Outer {
        std::optional<std::vector<Inner>> items;
        static constexpr auto wireFields() { return std::tuple{field("items", &Outer::items)}; }
    };
    try {
        // {"items": [{"name": "a"}, {"name": "b", "size": 1}]}
        readBody<Outer>(
            fromHex("81 a5 6974656d73 92 81 a4 6e616d65 a1 61 82 a4 6e616d65 a1 62 "
                    "a4 73697a65 01"));
        FAIL() << "an integer size must be refused";
    } catch (const ReadError& error) {
        EXPECT_STREQ(error.what(), "Invalid format: 1 at items[1].size");
    }
    try {
        readBody<Outer>(fromHex("81 a5 6974656d73 91 80"));
        FAIL() << "a missing name must be refused";
    } catch (const ReadError& error) {
        EXPECT_STREQ(error.what(), "missing required key at items[0].name");
    }
}

TEST(WireRules, RefusalsGiveTheCodecWordsThenTheKeyPath) {
    struct Sample {
        std::optional<std::vector<Inner>> items;
        std::optional<std::int64_t> count;
        std::optional<bool> on;
        std::optional<std::vector<std::string>> tags;
        static constexpr auto wireFields() {
            return std::tuple{field("items", &Sample::items), field("count", &Sample::count),
                              field("on", &Sample::on), field("tags", &Sample::tags)};
        }
    };
    const auto item = [](const Mp& name, const Mp& size) {
        return Mp::map({{"items", Mp::list({Mp::map({{"name", name}, {"size", size}})})}});
    };
    const Mp brokenUtf8 = Mp::raw("\xa2\xc3\x28");
    const struct {
        Mp body;
        std::string_view error;
    } cases[] = {
        {item("a", Mp::float32(1)), "Invalid format: 202 at items[0].size"},
        {item("a", 300), "Invalid format: 205 at items[0].size"},
        {item("a", -1), "Invalid format: 255 at items[0].size"},
        {Mp::map({{"count", 1.0}}), "Invalid format: 203 at count"},
        {Mp::map({{"count", Mp::uint64(~0ULL)}}), "Invalid format: 207 at count"},
        {Mp::map({{"on", 1}}), "Invalid format: 1 at on"},
        {Mp::map({{"on", "yes"}}), "Invalid format: 163 at on"},
        {item(5, 1.0), "Invalid format for String length: 5 at items[0].name"},
        {item(Mp::binary({'a'}), 1.0), "Invalid format for String length: 196 at items[0].name"},
        {Mp::map({{"tags", Mp::list({"a", nullptr})}}),
         "Invalid format for String length: 192 at tags[1]"},
        {item(brokenUtf8, 1.0), "Couldn't decode string with UTF-8 encoding at items[0].name"},
        {Mp::map({{"tags", Mp::list({"a", brokenUtf8})}}),
         "Couldn't decode string with UTF-8 encoding at tags[1]"},
    };
    for (const auto& c : cases) {
        try {
            testing::readBothWays<Codec<Sample>>(c.body.bytes());
            ADD_FAILURE() << c.error << ": the body must be refused";
        } catch (const ReadError& error) {
            EXPECT_EQ(error.what(), c.error);
        }
    }
}

}  // namespace
}  // namespace zuv::wire
