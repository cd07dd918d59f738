#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "protocol/DrawCommand.h"
#include "support/MsgpackBuilder.h"
#include "support/RecordTesting.h"

namespace zuv::view {
namespace {

using testing::Mp;
using testing::readAs;
using testing::writeAs;
using wire::Rules;
using Numbers = std::vector<double>;
using Points = std::vector<Numbers>;

// The value read, or the error's reason.
template <class T, class ValueCodec = wire::Codec<T>>
std::variant<T, std::string> outcome(const Mp& value, Rules rules = Rules::Frame) {
    try {
        return readAs<T, ValueCodec>(value, rules);
    } catch (const wire::ReadError& error) {
        return error.reason();
    }
}

// A map of `base` entries plus one more.
Mp mapWith(std::initializer_list<std::pair<std::string_view, Mp>> base, std::string_view key,
           const Mp& value) {
    std::string bytes;
    for (const auto& [k, v] : base) bytes += Mp(std::string(k)).bytes() + v.bytes();
    bytes += Mp(std::string(key)).bytes() + value.bytes();
    wire::WireWriter header;
    header.mapHeader(base.size() + 1);
    return Mp::raw(header.take() + bytes);
}

DrawCommand command(const char* type) {
    DrawCommand c;
    c.type = type;
    return c;
}

using Keys = std::vector<std::string>;

TEST(CanvasRecordsTest, KeysAreTheWireNamesInOrder) {
    EXPECT_EQ(testing::keysOf<DrawCommand>(),
              (Keys{"type",      "x",           "y",         "width",    "height",   "cornerRadius",
                    "cx",        "cy",          "radius",    "rx",       "ry",       "startAngle",
                    "endAngle",  "clockwise",   "x1",        "y1",       "x2",       "y2",
                    "points",    "closed",      "pointMode", "elements", "commands", "fill",
                    "stroke",    "strokeWidth", "strokeCap", "lineCap",  "lineJoin", "opacity",
                    "blendMode", "elevation",   "color",     "data",     "content",  "font",
                    "alignment"}));
    EXPECT_EQ(testing::keysOf<PathElement>(),
              (Keys{"type", "x", "y", "cp1x", "cp1y", "cp2x", "cp2y", "w", "width", "height",
                    "startAngle", "sweepAngle", "radius", "rotation", "largeArc", "clockwise",
                    "borderRadius", "elements"}));
    // Written in this order; the declaration order differs only in where
    // `colors` stands.
    EXPECT_EQ(testing::keysOf<GradientConfig>(),
              (Keys{"type", "colors", "start", "end", "center", "radius", "focus", "stops",
                    "startAngle", "endAngle"}));
    EXPECT_EQ(testing::keysOf<GradientWrapper>(), (Keys{"gradient"}));
    EXPECT_EQ(testing::keysOf<DrawFontConfig>(), (Keys{"size", "weight", "design", "name"}));
    EXPECT_EQ(Keys(kBezierStepKeys.names.begin(), kBezierStepKeys.names.end()),
              (Keys{"move", "line", "curve", "quad", "close"}));
}

// ---- lenient numbers -------------------------------------------------------

struct NumberCase {
    const char* what;
    Mp value;
    std::optional<double> frame;  // under the frame rules
    std::optional<double> json;   // under the JSON rules
};

const std::vector<NumberCase>& lenientNumberCases() {
    static const std::vector<NumberCase> cases = {
        {"integer", 10, 10.0, 10.0},
        {"float 64", 10.0, 10.0, 10.0},
        {"negative integer", -3, -3.0, -3.0},
        {"text", "10", std::nullopt, std::nullopt},
        {"boolean", true, std::nullopt, std::nullopt},
        {"nil", nullptr, std::nullopt, std::nullopt},
        {"list", Mp::list({1}), std::nullopt, std::nullopt},
        {"map", Mp::map({}), std::nullopt, std::nullopt},
        {"float 32", Mp::float32(1.5f), std::nullopt, std::nullopt},
        {"uint 64 beyond the signed range", Mp::uint64(~0ULL), std::nullopt, std::nullopt},
    };
    return cases;
}

// Every lenient number field of a record, with the entries its reader needs.
template <class T>
void expectLenientNumbers(std::initializer_list<std::pair<std::string_view, Mp>> base) {
    std::apply(
        [&](const auto&... f) {
            const auto check = [&](const auto& field) {
                using Member = std::remove_cvref_t<decltype(std::declval<T>().*field.member)>;
                if constexpr (std::is_same_v<Member, std::optional<double>>) {
                    for (const auto& c : lenientNumberCases()) {
                        const Mp map = mapWith(base, field.key, c.value);
                        EXPECT_EQ(readAs<T>(map).*field.member, c.frame)
                            << field.key << ": " << c.what;
                        EXPECT_EQ(readAs<T>(map, Rules::Json).*field.member, c.json)
                            << field.key << ": " << c.what;
                    }
                }
            };
            (check(f), ...);
        },
        T::wireFields());
}

TEST(CanvasNumbersTest, EveryNumberFieldTakesAnyNumberAndSkipsTheRest) {
    expectLenientNumbers<DrawCommand>({{"type", "rect"}});
    expectLenientNumbers<PathElement>({{"type", "lineTo"}});
    expectLenientNumbers<GradientConfig>({{"type", "linear"}, {"colors", Mp::list({})}});
    expectLenientNumbers<DrawFontConfig>({});
}

TEST(CanvasNumbersTest, NumericArrayKeepsNumbersAndSkipsTheRest) {
    using Read = std::variant<Numbers, std::string>;
    EXPECT_EQ((outcome<Numbers, NumericArrayCodec>(Mp::list({1, 2, 3, 4}))),
              Read(Numbers{1, 2, 3, 4}));
    EXPECT_EQ((outcome<Numbers, NumericArrayCodec>(Mp::list({1.5, "a", 2, true, nullptr}))),
              Read(Numbers{1.5, 2}));
    EXPECT_EQ((outcome<Numbers, NumericArrayCodec>(Mp::list({}))), Read(Numbers{}));
    EXPECT_EQ((outcome<Numbers, NumericArrayCodec>(Mp("abc"))), Read(Numbers{}));
    EXPECT_EQ((outcome<Numbers, NumericArrayCodec>(Mp("abc"), Rules::Json)),
              Read(std::string("Invalid format: 163")));
    EXPECT_EQ((writeAs<Numbers, NumericArrayCodec>({1, 2.5})), Mp::list({1.0, 2.5}).bytes());
}

// ---- drawing command -------------------------------------------------------

struct PointsCase {
    const char* what;
    Mp value;
    std::optional<Points> frame;
    std::optional<Points> json;
};

TEST(DrawCommandTest, PointsAreReadLenientlyAndNeverFail) {
    const PointsCase cases[] = {
        {"numbers", Mp::list({Mp::list({0, 0}), Mp::list({10.5, 20})}), Points{{0, 0}, {10.5, 20}},
         Points{{0, 0}, {10.5, 20}}},
        {"long inner list", Mp::list({Mp::list({1, 2, 3, 4})}), Points{{1, 2, 3, 4}},
         Points{{1, 2, 3, 4}}},
        {"text skipped", Mp::list({Mp::list({1, "a", 2.5})}), Points{{1, 2.5}}, Points{{1, 2.5}}},
        {"boolean skipped", Mp::list({Mp::list({true, 3})}), Points{{3}}, Points{{3}}},
        {"empty", Mp::list({}), Points{}, Points{}},
        {"not a list", Mp("abc"), Points{}, std::nullopt},
        {"inner not a list", Mp::list({Mp::list({1, 2}), "x"}), Points{{1, 2}, {}}, std::nullopt},
    };
    for (const auto& c : cases) {
        const Mp map = Mp::map({{"type", "points"}, {"points", c.value}});
        EXPECT_EQ(readAs<DrawCommand>(map).points, c.frame) << c.what;
        EXPECT_EQ(readAs<DrawCommand>(map, Rules::Json).points, c.json) << c.what;
    }
    EXPECT_FALSE(readAs<DrawCommand>(Mp::map({{"type", "points"}})).points);
    EXPECT_FALSE(readAs<DrawCommand>(Mp::map({{"type", "points"}, {"points", nullptr}})).points);
}

struct CommandCase {
    const char* what;
    Mp input;
    std::variant<DrawCommand, std::string> expected;
};

TEST(DrawCommandTest, AcceptsAndRejectsEncodings) {
    DrawCommand image = command("image");
    image.data = std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'};
    DrawCommand arc = command("arc");
    arc.clockwise = false;
    const CommandCase cases[] = {
        {"type only", Mp::map({{"type", "rect"}}), command("rect")},
        {"no type", Mp::map({{"x", 1.0}}), std::string("missing required key")},
        {"type not text", Mp::map({{"type", 7}}),
         std::string("Invalid format for String length: 7")},
        {"type in another case", Mp::map({{"Type", "rect"}}), std::string("missing required key")},
        {"not a map", Mp("rect"), std::string("missing required key")},
        {"clockwise boolean", Mp::map({{"type", "arc"}, {"clockwise", false}}), arc},
        {"clockwise integer", Mp::map({{"type", "arc"}, {"clockwise", 1}}),
         std::string("Invalid format: 1")},
        {"stroke not text", Mp::map({{"type", "rect"}, {"stroke", 1}}),
         std::string("Invalid format for String length: 1")},
        {"binary data", Mp::map({{"type", "image"}, {"data", Mp::binary({0x89, 'P', 'N', 'G'})}}),
         image},
        {"data as text", Mp::map({{"type", "image"}, {"data", "iVBOR"}}),
         std::string("Invalid format: 165")},
        {"fill a number", Mp::map({{"type", "rect"}, {"fill", 5}}),
         std::string("Expected String or gradient dict")},
        {"unknown bezier step",
         Mp::map(
             {{"type", "bezierPath"}, {"commands", Mp::list({Mp::map({{"arc", Mp::list({1})}})})}}),
         std::string("Unknown bezier command")},
        {"path element without type",
         Mp::map({{"type", "path"}, {"elements", Mp::list({Mp::map({{"x", 1}})})}}),
         std::string("missing required key")},
        {"font weight not text", Mp::map({{"type", "text"}, {"font", Mp::map({{"weight", 700}})}}),
         std::string("Invalid format for String length: 205")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(outcome<DrawCommand>(c.input), c.expected) << c.what;
    }
}

// A present value for any field of a command.
template <class Value>
Value sample(int seed) {
    if constexpr (std::is_same_v<Value, std::string>) {
        return "#" + std::to_string(100000 + seed);
    } else if constexpr (std::is_same_v<Value, double>) {
        return seed + 0.5;
    } else if constexpr (std::is_same_v<Value, bool>) {
        return seed % 2 == 1;
    } else if constexpr (std::is_same_v<Value, Points>) {
        return Points{{double(seed), 1.5}, {}};
    } else if constexpr (std::is_same_v<Value, std::vector<std::uint8_t>>) {
        return {std::uint8_t(seed), 0, 255};
    } else if constexpr (std::is_same_v<Value, std::vector<PathElement>>) {
        PathElement inner;
        inner.type = "moveTo";
        inner.x = seed;
        PathElement sub;
        sub.type = "subPath";
        sub.elements = std::vector<PathElement>{inner};
        return {sub};
    } else if constexpr (std::is_same_v<Value, std::vector<BezierCommand>>) {
        return {{BezierCommand::Step::move, {double(seed), 2}}, {BezierCommand::Step::close, {}}};
    } else if constexpr (std::is_same_v<Value, FillValue>) {
        GradientConfig gradient;
        gradient.type = "radial";
        gradient.colors = {"#000000", "#ffffff"};
        gradient.center = Numbers{0.5, 0.5};
        gradient.radius = seed;
        return {gradient};
    } else {
        static_assert(std::is_same_v<Value, DrawFontConfig>);
        DrawFontConfig font;
        font.size = seed;
        font.name = "Mono";
        return font;
    }
}

DrawCommand everyField() {
    DrawCommand c;
    int seed = 0;
    std::apply(
        [&](const auto&... f) {
            const auto fill = [&](auto& member) {
                using Member = std::remove_cvref_t<decltype(member)>;
                using Value = typename wire::OptionalTraits<Member>::Value;
                member = sample<Value>(++seed);
            };
            (fill(c.*f.member), ...);
        },
        DrawCommand::wireFields());
    return c;
}

TEST(DrawCommandTest, WritesFloatsAndNestedRecordsAndReadsThemBack) {
    const DrawCommand full = everyField();
    const std::string bytes = writeAs(full);
    const DrawCommand back = readAs<DrawCommand>(Mp::raw(bytes));
    EXPECT_EQ(back, full);
    // Fields that equality ignores must survive the trip all the same.
    EXPECT_EQ(back.elements, full.elements);
    EXPECT_EQ(back.commands, full.commands);
    EXPECT_EQ(back.font, full.font);
    EXPECT_EQ(back.color, full.color);

    DrawCommand circle = command("circle");
    circle.cx = 5.0;
    circle.cy = 5.0;
    circle.radius = 2.0;
    EXPECT_EQ(writeAs(circle),
              Mp::map({{"type", "circle"}, {"cx", 5.0}, {"cy", 5.0}, {"radius", 2.0}}).bytes());
    // An integer read in goes out as a float.
    EXPECT_EQ(writeAs(readAs<DrawCommand>(Mp::map({{"type", "circle"}, {"cx", 5}}))),
              Mp::map({{"type", "circle"}, {"cx", 5.0}}).bytes());
}

TEST(DrawCommandTest, EqualityIgnoresEightFields) {
    const std::set<std::string> ignored = {"pointMode", "blendMode", "elevation", "color",
                                           "font",      "strokeCap", "elements",  "commands"};
    const DrawCommand base = command("rect");
    int seed = 0;
    std::apply(
        [&](const auto&... f) {
            const auto check = [&](const auto& field) {
                DrawCommand changed = base;
                using Member = std::remove_cvref_t<decltype(changed.*field.member)>;
                if constexpr (wire::OptionalTraits<Member>::isOptional) {
                    changed.*field.member = sample<typename Member::value_type>(++seed);
                    EXPECT_EQ(changed == base, ignored.contains(std::string(field.key)))
                        << field.key;
                }
            };
            (check(f), ...);
        },
        DrawCommand::wireFields());

    DrawCommand nan = command("rect");
    nan.x = std::nan("");
    EXPECT_NE(nan, nan);
    EXPECT_NE(command("rect"), command("circle"));
}

// ---- fills and gradients ---------------------------------------------------

TEST(FillValueTest, IsAColourStringOrAGradientMap) {
    using Read = std::variant<FillValue, std::string>;
    const Read failed = std::string("Expected String or gradient dict");
    GradientConfig linear;
    linear.type = "linear";
    linear.colors = {"#000000", "#ffffff"};

    EXPECT_EQ(outcome<FillValue>(Mp("#ff0000")), Read(FillValue{"#ff0000"}));
    EXPECT_EQ(outcome<FillValue>(Mp::map(
                  {{"gradient",
                    Mp::map({{"type", "linear"}, {"colors", Mp::list({"#000000", "#ffffff"})}})}})),
              Read(FillValue{linear}));
    EXPECT_EQ(outcome<FillValue>(Mp::map({{"gradient", Mp::map({{"type", "linear"}})}})), failed);
    EXPECT_EQ(outcome<FillValue>(Mp::map({{"type", "linear"}, {"colors", Mp::list({})}})), failed);
    EXPECT_EQ(outcome<FillValue>(Mp(true)), failed);
    EXPECT_EQ(outcome<FillValue>(Mp(nullptr)), failed);
    EXPECT_EQ(outcome<FillValue>(Mp::list({})), failed);
    EXPECT_EQ(
        outcome<FillValue>(Mp::map(
            {{"gradient", Mp::map({{"type", "linear"}, {"colors", Mp::list({"#000", 1})}})}})),
        failed);

    EXPECT_EQ(writeAs(FillValue{"#ff0000"}), Mp("#ff0000").bytes());
    EXPECT_EQ(readAs<FillValue>(Mp::raw(writeAs(FillValue{linear}))), FillValue{linear});
    EXPECT_NE(FillValue{"#ff0000"}, FillValue{"#FF0000"});
}

struct GradientNumbersCase {
    const char* what;
    Mp value;
    std::optional<Numbers> frame;
    std::optional<Numbers> json;
};

TEST(GradientConfigTest, NumberListsAreAllFloatsOrAllIntegers) {
    const GradientNumbersCase cases[] = {
        {"integers", Mp::list({0, 1}), Numbers{0, 1}, Numbers{0, 1}},
        {"floats", Mp::list({0.0, 0.5, 1.0}), Numbers{0, 0.5, 1}, Numbers{0, 0.5, 1}},
        {"mixed", Mp::list({0, 0.5}), std::nullopt, Numbers{0, 0.5}},
        {"with text", Mp::list({1, "a"}), std::nullopt, std::nullopt},
        {"float 32", Mp::list({Mp::float32(0.5f)}), std::nullopt, std::nullopt},
        {"empty", Mp::list({}), Numbers{}, Numbers{}},
        {"not a list", Mp("abc"), Numbers{}, std::nullopt},
    };
    for (const char* key : {"start", "end", "center", "focus", "stops"}) {
        for (const auto& c : cases) {
            const Mp map = mapWith({{"type", "linear"}, {"colors", Mp::list({})}}, key, c.value);
            const auto member = [&](const GradientConfig& g) {
                const std::string k = key;
                return k == "start"    ? g.start
                       : k == "end"    ? g.end
                       : k == "center" ? g.center
                       : k == "focus"  ? g.focus
                                       : g.stops;
            };
            EXPECT_EQ(member(readAs<GradientConfig>(map)), c.frame) << key << ": " << c.what;
            EXPECT_EQ(member(readAs<GradientConfig>(map, Rules::Json)), c.json)
                << key << ": " << c.what;
        }
    }
}

TEST(GradientConfigTest, NeedsTypeAndTextColours) {
    EXPECT_THROW(readAs<GradientConfig>(Mp::map({{"colors", Mp::list({})}})), wire::ReadError);
    EXPECT_THROW(readAs<GradientConfig>(Mp::map({{"type", "sweep"}})), wire::ReadError);
    EXPECT_THROW(readAs<GradientConfig>(Mp::map({{"type", "sweep"}, {"colors", Mp::list({2})}})),
                 wire::ReadError);
    const GradientConfig minimal =
        readAs<GradientConfig>(Mp::map({{"type", "sweep"}, {"colors", Mp::list({"#fff"})}}));
    EXPECT_EQ(writeAs(minimal),
              Mp::map({{"type", "sweep"}, {"colors", Mp::list({"#fff"})}}).bytes());
}

// ---- bezier steps ----------------------------------------------------------

struct BezierCase {
    const char* what;
    Mp input;
    std::variant<BezierCommand, std::string> expected;
};

TEST(BezierCommandTest, TheFirstKnownKeyInFixedOrderNamesTheStep) {
    using S = BezierCommand::Step;
    const std::string unknown = "Unknown bezier command";
    const BezierCase cases[] = {
        {"move", Mp::map({{"move", Mp::list({1, 2})}}), BezierCommand{S::move, {1, 2}}},
        {"line", Mp::map({{"line", Mp::list({1.5, 2})}}), BezierCommand{S::line, {1.5, 2}}},
        {"curve skips text", Mp::map({{"curve", Mp::list({1, "x", 2.5, 3})}}),
         BezierCommand{S::curve, {1, 2.5, 3}}},
        {"quad with text", Mp::map({{"quad", "abc"}}), BezierCommand{S::quad, {}}},
        {"quad nil", Mp::map({{"quad", nullptr}}), BezierCommand{S::quad, {}}},
        {"close nil", Mp::map({{"close", nullptr}}), BezierCommand{S::close, {}}},
        {"close number", Mp::map({{"close", 5}}), BezierCommand{S::close, {}}},
        {"move wins over line", Mp::map({{"line", Mp::list({1, 2})}, {"move", Mp::list({3, 4})}}),
         BezierCommand{S::move, {3, 4}}},
        {"other keys ignored", Mp::map({{"arc", 1}, {"close", true}}), BezierCommand{S::close, {}}},
        {"unknown key", Mp::map({{"arc", Mp::list({1})}}), unknown},
        {"empty map", Mp::map({}), unknown},
        {"not a map", Mp("move"), unknown},
        {"key in another case", Mp::map({{"Move", Mp::list({1, 2})}}), unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(outcome<BezierCommand>(c.input), c.expected) << c.what;
    }
    EXPECT_EQ(outcome<BezierCommand>(Mp::map({{"quad", "abc"}}), Rules::Json),
              (std::variant<BezierCommand, std::string>(BezierCommand{S::quad, {}})));
}

TEST(BezierCommandTest, WritesAOneKeyMap) {
    using S = BezierCommand::Step;
    EXPECT_EQ(writeAs(BezierCommand{S::close, {}}), Mp::map({{"close", true}}).bytes());
    EXPECT_EQ(writeAs(BezierCommand{S::move, {1, 2}}),
              Mp::map({{"move", Mp::list({1.0, 2.0})}}).bytes());
    for (const S step : {S::move, S::line, S::curve, S::quad, S::close}) {
        const BezierCommand c{step, step == S::close ? Numbers{} : Numbers{1, 2.5}};
        EXPECT_EQ(readAs<BezierCommand>(Mp::raw(writeAs(c))), c);
    }
    EXPECT_NE((BezierCommand{S::move, {1}}), (BezierCommand{S::line, {1}}));
    EXPECT_NE((BezierCommand{S::move, {1}}), (BezierCommand{S::move, {1, 2}}));
}

// ---- path elements and fonts ----------------------------------------------

TEST(PathElementTest, ReadsFlagsStrictlyAndNestsSubPaths) {
    const PathElement arc =
        readAs<PathElement>(Mp::map({{"type", "arc"}, {"x", 1}, {"largeArc", true}}));
    EXPECT_EQ(arc.x, 1.0);
    EXPECT_EQ(arc.largeArc, true);
    EXPECT_THROW(readAs<PathElement>(Mp::map({{"type", "arc"}, {"largeArc", 1}})), wire::ReadError);
    EXPECT_THROW(readAs<PathElement>(Mp::map({{"x", 1}})), wire::ReadError);

    const Mp nested = Mp::map(
        {{"type", "subPath"},
         {"elements",
          Mp::list({Mp::map(
              {{"type", "subPath"},
               {"elements", Mp::list({Mp::map({{"type", "moveTo"}, {"x", 0}, {"y", 0}})})}})})}});
    const PathElement read = readAs<PathElement>(nested);
    ASSERT_TRUE(read.elements && read.elements->size() == 1);
    const PathElement& middle = read.elements->front();
    ASSERT_TRUE(middle.elements && middle.elements->size() == 1);
    EXPECT_EQ(middle.elements->front().type, "moveTo");
    EXPECT_EQ(middle.elements->front().y, 0.0);
    EXPECT_EQ(readAs<PathElement>(Mp::raw(writeAs(read))), read);
}

Mp subPaths(int depth) {
    Mp element = Mp::map({{"type", "moveTo"}});
    for (int i = 0; i < depth; ++i) {
        element = Mp::map({{"type", "subPath"}, {"elements", Mp::list({element})}});
    }
    return element;
}

TEST(PathElementTest, DeepSubPathsSpendTheFrameNestingCap) {
    // Each level is a map and a list: 200 levels fit the cap, 300 do not.
    const PathElement deep = readAs<PathElement>(subPaths(200));
    EXPECT_EQ(readAs<PathElement>(Mp::raw(writeAs(deep))), deep);
    EXPECT_THROW(readAs<PathElement>(subPaths(300)), wire::ReadError);
}

TEST(DrawFontConfigTest, AnEmptyFontIsPresent) {
    const DrawCommand sized =
        readAs<DrawCommand>(Mp::map({{"type", "text"}, {"font", Mp::map({{"size", 12}})}}));
    ASSERT_TRUE(sized.font);
    EXPECT_EQ(sized.font->size, 12.0);
    EXPECT_FALSE(sized.font->weight || sized.font->design || sized.font->name);

    const DrawCommand empty =
        readAs<DrawCommand>(Mp::map({{"type", "text"}, {"font", Mp::map({})}}));
    EXPECT_EQ(empty.font, DrawFontConfig{});
    EXPECT_NE(empty.font, std::optional<DrawFontConfig>{});
}

}  // namespace
}  // namespace zuv::view
