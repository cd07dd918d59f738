#include "platform/system/DefaultsStore.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/ScratchDir.h"

namespace zuv::platform {
namespace {

using nlohmann::json;
using testing::ScratchDir;

struct KindCase {
    std::string key;
    json value;
    std::string kind;
};

void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.key;
}

std::string kindOf(const json& value) {
    if (value.is_boolean()) return "boolean";
    if (value.is_number_integer()) return "integer";  // signed or unsigned alike
    if (value.is_number_float()) return "float";
    if (value.is_string()) return "string";
    if (value.is_array()) return "list";
    if (value.is_object()) return "map";
    return "other";
}

class DefaultsStoreKindsTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(DefaultsStoreKindsTest, ValuesComeBackWithTheirKindsAfterReopening) {
    ScratchDir configHome;
    const auto& c = GetParam();
    {
        DefaultsStore store(configHome.path(), "dev.zuv.test");
        ASSERT_FALSE(store.set(c.key, c.value));
    }
    const DefaultsStore reopened(configHome.path(), "dev.zuv.test");
    const auto value = reopened.value(c.key);
    ASSERT_TRUE(value);
    EXPECT_EQ(kindOf(*value), c.kind);
    EXPECT_EQ(*value, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DefaultsStoreKindsTest,
    ::testing::Values(KindCase{"flag", true, "boolean"}, KindCase{"count", 42, "integer"},
                      KindCase{"debt", -7, "integer"}, KindCase{"whole", 2.0, "float"},
                      KindCase{"ratio", 2.5, "float"},
                      KindCase{"name", "zuv: \"quoted\"\nline", "string"},
                      KindCase{"list", json::array({1, 2.5, "x", false}), "list"},
                      KindCase{"map", json{{"a", 1}, {"b", json{{"c", true}}}}, "map"}));

TEST(DefaultsStoreTest, KeysRemoveAndClear) {
    ScratchDir configHome;
    DefaultsStore store(configHome.path(), "dev.zuv.test");
    EXPECT_TRUE(store.keys().empty());
    ASSERT_FALSE(store.set("b", 1));
    ASSERT_FALSE(store.set("a", "x"));
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(store.contains("a"));

    ASSERT_FALSE(store.remove("a"));
    EXPECT_FALSE(store.contains("a"));
    EXPECT_FALSE(DefaultsStore(configHome.path(), "dev.zuv.test").contains("a"));
    ASSERT_FALSE(store.remove("never"));

    ASSERT_FALSE(store.clear());
    EXPECT_FALSE(std::filesystem::exists(store.file()));
    EXPECT_TRUE(DefaultsStore(configHome.path(), "dev.zuv.test").keys().empty());
}

TEST(DefaultsStoreTest, NullsAreRefusedAndChangeNothing) {
    ScratchDir configHome;
    DefaultsStore store(configHome.path(), "dev.zuv.test");
    ASSERT_FALSE(store.set("k", "before"));
    for (const json& value : {json(nullptr), json::array({1, nullptr}), json{{"a", nullptr}}}) {
        EXPECT_FALSE(isStorable(value));
        EXPECT_EQ(store.set("k", value), std::errc::invalid_argument);
    }
    EXPECT_EQ(DefaultsStore(configHome.path(), "dev.zuv.test").value("k"), json("before"));
}

TEST(DefaultsStoreTest, SuitesAreSeparateFilesReadableOnlyByUs) {
    ScratchDir configHome;
    DefaultsStore first(configHome.path(), "dev.zuv.one");
    DefaultsStore second(configHome.path(), "dev.zuv.two");
    ASSERT_FALSE(first.set("k", 1));
    EXPECT_FALSE(second.contains("k"));
    EXPECT_EQ(first.file(), configHome.path() / "zuv" / "userdefaults" / "dev.zuv.one.json");
    struct stat info {};
    ASSERT_EQ(::stat(first.file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(DefaultsStoreTest, SuiteNameCannotLeaveTheDefaultsFolder) {
    ScratchDir configHome;
    for (const std::string name : {"../../../etc/passwd", "..", "a/b", "tab\tnew\nline"}) {
        const DefaultsStore store(configHome.path(), name);
        EXPECT_EQ(store.file().parent_path(), configHome.path() / "zuv" / "userdefaults") << name;
        EXPECT_NE(store.file().filename(), "..json");
    }
}

TEST(DefaultsStoreTest, DamagedFileReadsAsEmptySuite) {
    ScratchDir configHome;
    const std::string tooDeep = std::string(600, '[') + std::string(600, ']');
    for (const std::string& text : {std::string("{not json"), std::string("[1, 2]"), tooDeep}) {
        configHome.write("zuv/userdefaults/dev.zuv.test.json", text);
        EXPECT_TRUE(DefaultsStore(configHome.path(), "dev.zuv.test").keys().empty()) << text;
    }
}

TEST(ParseBoundedJsonTest, AcceptsAnyTopLevelValueWithinTheDepthLimit) {
    EXPECT_EQ(parseBoundedJson("42"), json(42));
    EXPECT_EQ(parseBoundedJson("\"hi\""), json("hi"));
    EXPECT_EQ(parseBoundedJson("null"), json(nullptr));
    EXPECT_FALSE(parseBoundedJson("hello"));
    EXPECT_FALSE(parseBoundedJson(""));
    EXPECT_TRUE(parseBoundedJson(std::string(500, '[') + std::string(500, ']')));
    EXPECT_FALSE(parseBoundedJson(std::string(100000, '[') + std::string(100000, ']')));
}

}  // namespace
}  // namespace zuv::platform
