#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "protocol/ViewNode.h"
#include "protocol/types/MapTypes.h"
#include "support/MsgpackBuilder.h"

namespace zuv::view {
namespace {

using testing::Mp;
using testing::readAs;
using wire::Rules;

std::optional<Props> propsFrom(const Mp& props, Rules rules = Rules::Frame) {
    try {
        return readAs<Props>(props, rules);
    } catch (const wire::ReadError&) {
        return std::nullopt;
    }
}

std::optional<Props> propsFromPlain(const PlainMap& values) {
    try {
        return propsFromPlainMap(values);
    } catch (const wire::ReadError&) {
        return std::nullopt;
    }
}

Mp point(double latitude, double longitude) {
    return Mp::map({{"latitude", latitude}, {"longitude", longitude}});
}

TEST(MapTypesTest, RecordsReadWithTheirRequiredFields) {
    const struct {
        const char* what;
        Mp props;
        bool accepted;
    } cases[] = {
        {"marker with a point only", Mp::map({{"markers", Mp::list({point(1.0, 2.0)})}}), true},
        {"marker without longitude",
         Mp::map({{"markers", Mp::list({Mp::map({{"latitude", 1.0}})})}}), false},
        {"marker latitude an integer",
         Mp::map({{"markers", Mp::list({Mp::map({{"latitude", 1}, {"longitude", 2.0}})})}}), false},
        {"marker latitude a float 32",
         Mp::map({{"markers",
                   Mp::list({Mp::map({{"latitude", Mp::float32(1)}, {"longitude", 2.0}})})}}),
         false},
        {"marker as a text", Mp::map({{"markers", Mp::list({"here"})}}), false},
        {"marker subtitle a number",
         Mp::map({{"markers",
                   Mp::list({Mp::map({{"latitude", 1.0}, {"longitude", 2.0}, {"subtitle", 3}})})}}),
         false},
        {"circle without radius", Mp::map({{"circles", Mp::list({point(1.0, 2.0)})}}), false},
        {"polyline without coordinates", Mp::map({{"polylines", Mp::list({Mp::map({})})}}), false},
        {"polyline coordinates nil",
         Mp::map({{"polylines", Mp::list({Mp::map({{"coordinates", nullptr}})})}}), true},
        {"polygon coordinates a text",
         Mp::map({{"polygons", Mp::list({Mp::map({{"coordinates", "x"}})})}}), true},
        {"settings a text", Mp::map({{"mapSettings", "satellite"}}), true},
        {"settings traffic a text", Mp::map({{"mapSettings", Mp::map({{"showsTraffic", "no"}})}}),
         false},
        {"annotation without content", Mp::map({{"annotations", Mp::list({point(1.0, 2.0)})}}),
         true},
        {"annotation content broken",
         Mp::map({{"annotations", Mp::list({Mp::map({{"latitude", 1.0},
                                                     {"longitude", 2.0},
                                                     {"content", Mp::map({{"id", "x"}})}})})}}),
         false},
        {"undeclared key",
         Mp::map({{"markers",
                   Mp::list({Mp::map({{"latitude", 1.0}, {"longitude", 2.0}, {"color", 5}})})}}),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(propsFrom(c.props).has_value(), c.accepted);
    }
}

TEST(MapTypesTest, FieldsKeepTheirValues) {
    const auto props = propsFrom(Mp::map({
        {"polylines",
         Mp::list({Mp::map({{"coordinates", Mp::list({point(1.0, 2.0), point(3.0, 4.0)})},
                            {"strokeWidth", 2.0}})})},
        {"mapSettings", Mp::map({{"style", "Satellite"}, {"interactionModes", "pan"}})},
        {"circles", Mp::list({Mp::map({{"latitude", 1.0}, {"longitude", 2.0}, {"radius", 50.0}})})},
    }));
    ASSERT_TRUE(props);
    const auto& line = props->polylines()->front();
    EXPECT_EQ(line.coordinates, (std::vector<MapCoordinate>{{1.0, 2.0}, {3.0, 4.0}}));
    EXPECT_EQ(line.strokeWidth, 2.0);
    EXPECT_EQ(props->mapSettings()->style, "Satellite") << "carried as sent";
    EXPECT_EQ(props->mapSettings()->interactionModes, std::vector<std::string>{});
    EXPECT_EQ(props->circles()->front().radius, 50.0);
    EXPECT_NE(*propsFrom(Mp::map({{"mapSettings", Mp::map({})}})), Props{})
        << "empty settings differ from absent ones";
}

TEST(MapTypesTest, AnnotationsHoldNodesToAnyDepthTheFrameAllows) {
    // A "Map" whose annotation holds a "Map" with an annotation, and so on.
    auto nestedMap = [](int levels) {
        wire::WireWriter out;
        for (int level = 0; level < levels; ++level) {
            out.mapHeader(level + 1 == levels ? 2 : 3);
            out.text("id");
            out.text("m" + std::to_string(level));
            out.text("type");
            out.text("Map");
            if (level + 1 == levels) break;
            out.text("props");
            out.mapHeader(1);
            out.text("annotations");
            out.arrayHeader(1);
            out.mapHeader(3);
            out.text("latitude");
            out.float64(0);
            out.text("longitude");
            out.float64(0);
            out.text("content");
        }
        return Mp::raw(out.take());
    };
    const auto read = readAs<ViewNode>(nestedMap(3));
    const auto& inner = *read.props->annotations()->front().content;
    EXPECT_EQ(inner.id, "m1");
    EXPECT_EQ(inner.props->annotations()->front().content->id, "m2");
    EXPECT_THROW(readAs<ViewNode>(nestedMap(5'000)), wire::ReadError);
}

TEST(MapTypesTest, PropsPatchValuesAreStricter) {
    EXPECT_TRUE(propsFromPlain(
        {{"markers", PlainList{PlainMap{{"latitude", std::int64_t(1)}, {"longitude", 2.0}}}}}))
        << "an integer serves a float under JSON rules";
    const PlainMap failures[] = {
        {{"polylines", PlainList{PlainMap{{"coordinates", nullptr}}}}},
        {{"polylines", PlainList{PlainMap{{"coordinates", "x"}}}}},
        {{"mapSettings", "satellite"}},
        {{"mapSettings", PlainMap{{"interactionModes", "pan"}}}},
        {{"markers", PlainList{"here"}}},
    };
    for (const PlainMap& failure : failures) EXPECT_FALSE(propsFromPlain(failure));
}

TEST(MapTypesTest, EqualityComparesContentAndNaNNever) {
    const Mp frame = Mp::map(
        {{"circles",
          Mp::list({Mp::map({{"latitude", 1.0}, {"longitude", 2.0}, {"radius", std::nan("")}})})}});
    EXPECT_NE(*propsFrom(frame), *propsFrom(frame));
    const Mp annotations = Mp::map({{"annotations", Mp::list({point(1.0, 2.0)})}});
    EXPECT_EQ(*propsFrom(annotations), *propsFrom(annotations));
    const Mp withContent =
        Mp::map({{"annotations",
                  Mp::list({Mp::map({{"latitude", 1.0},
                                     {"longitude", 2.0},
                                     {"content", Mp::map({{"id", "a"}, {"type", "Text"}})}})})}});
    EXPECT_NE(*propsFrom(annotations), *propsFrom(withContent));
    EXPECT_EQ(*propsFrom(withContent), *propsFrom(withContent));
}

}  // namespace
}  // namespace zuv::view
