#include <gtest/gtest.h>

#include "protocol/AnyCodable.h"
#include "protocol/codec/Wire.h"

namespace zuv::wire {
namespace {

struct Sample {
    std::string name;
    std::optional<std::int64_t> count;
    std::optional<double> width;
    std::optional<std::vector<std::string>> tags;
    std::optional<std::map<std::string, AnyCodable>> params;
    static constexpr auto wireFields() {
        return std::tuple{field("name", &Sample::name), field("count", &Sample::count),
                          field("width", &Sample::width), field("tags", &Sample::tags),
                          field("params", &Sample::params)};
    }
};

TEST(CodecSmoke, RoundTrip) {
    Sample s{"x", 200, 1.5, std::vector<std::string>{"a"}, std::nullopt};
    const std::string body = writeBody(s);
    const Sample back = readBody<Sample>(body);
    EXPECT_EQ(back.name, "x");
    EXPECT_EQ(back.count, 200);
    EXPECT_EQ(back.width, 1.5);
    EXPECT_THROW(readBody<Sample>(std::string("\x81\xa4name\x05", 7)), ReadError);
}

}  // namespace
}  // namespace zuv::wire
