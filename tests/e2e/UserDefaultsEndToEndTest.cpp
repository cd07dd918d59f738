// User defaults of the real runtime binary: stored under a temporary config
// home, read back as typed event texts over the socket.

#include <gtest/gtest.h>

#include <fstream>

#include "ServiceRuntimeFixture.h"

namespace zuv::testing {
namespace {

using nlohmann::json;
using Entries = std::vector<std::pair<std::string, Mp>>;

// A map of any entries (fewer than 16: one fixmap header).
Mp mapOf(const Entries& entries) {
    std::string bytes(1, char(0x80 | entries.size()));
    for (const auto& [key, value] : entries) bytes += Mp(key).bytes() + value.bytes();
    return Mp::raw(std::move(bytes));
}

Mp userDefaults(const Entries& payload) {
    return Mp::map({{"type", "userDefaults"}, {"payload", mapOf(payload)}});
}

Mp getRequest(const std::string& key, const std::string& requestId) {
    return userDefaults({{"action", "get"}, {"key", key}, {"requestId", requestId}});
}

class UserDefaultsEndToEndTest : public ServiceRuntimeFixture {
  protected:
    // The next frame, which must be the event {nodeId, event}.
    void expectEvent(const std::string& nodeId, const std::string& event) {
        const auto body = driver->readFrame();
        ASSERT_TRUE(body) << "no event for " << nodeId;
        EXPECT_EQ(plainMapOf(*body),
                  (PlainMap{{"type", "event"}, {"nodeId", nodeId}, {"event", event}}));
    }
    void expectGet(const std::string& key, const std::string& typed) {
        driver->sendFrame(getRequest(key, "get-" + key).bytes());
        expectEvent("get-" + key, "userDefaults:get:" + typed);
    }
    void set(const std::string& key, const std::string& valueJson) {
        driver->sendFrame(
            userDefaults({{"action", "set"}, {"key", key}, {"valueJson", valueJson}}).bytes());
    }
};

struct TypedCase {
    std::string name;
    Entries value;  // the value entries of the "set" payload
    std::string typed;
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << c.name;
}

const TypedCase kTypedCases[] = {
    {"JsonInteger", {{"valueJson", "42"}}, "int:42"},
    {"JsonWholeFloat", {{"valueJson", "2.0"}}, "int:2"},
    {"JsonFloat", {{"valueJson", "2.5"}}, "float:2.5"},
    {"JsonNegativeFloat", {{"valueJson", "-0.125"}}, "float:-0.125"},
    {"JsonTrue", {{"valueJson", "true"}}, "bool:true"},
    {"JsonFalse", {{"valueJson", "false"}}, "bool:false"},
    {"JsonString", {{"valueJson", R"("a:b\\c\nd")"}}, R"(string:a\:b\\c\nd)"},
    {"NotJsonIsText", {{"valueJson", "hello world"}}, "string:hello world"},
    {"JsonArray", {{"valueJson", R"([1, "x", true, 0.5])"}}, R"(array:[1,"x",true,0.5])"},
    {"JsonObject", {{"valueJson", R"({"k": [1]})"}}, R"(dict:{"k":[1]})"},
    {"LegacyInteger", {{"value", Mp(7)}}, "int:7"},
    {"LegacyFloat", {{"value", Mp(1.5)}}, "float:1.5"},
    {"LegacyWholeFloat", {{"value", Mp(3.0)}}, "int:3"},
    {"LegacyBoolean", {{"value", Mp(false)}}, "bool:false"},
    {"LegacyText", {{"value", Mp("x:y")}}, R"(string:x\:y)"},
    {"LegacyList", {{"value", Mp::list({1, "a"})}}, R"(array:[1,"a"])"},
    {"LegacyMap", {{"value", Mp::map({{"n", true}})}}, R"(dict:{"n":true})"},
    {"JsonWinsOverLegacy", {{"valueJson", "1"}, {"value", Mp("ignored")}}, "int:1"},
};

class UserDefaultsRoundTripTest : public UserDefaultsEndToEndTest,
                                  public ::testing::WithParamInterface<TypedCase> {};

TEST_P(UserDefaultsRoundTripTest, StoredValuesReadBackInTheirTypedForm) {
    const auto& c = GetParam();
    launch();
    Entries payload{{"action", "set"}, {"key", c.name}};
    payload.insert(payload.end(), c.value.begin(), c.value.end());
    driver->sendFrame(userDefaults(payload).bytes());
    // "set" answers nothing: the next frame is the answer to the "get".
    expectGet(c.name, c.typed);
}

INSTANTIATE_TEST_SUITE_P(Values, UserDefaultsRoundTripTest, ::testing::ValuesIn(kTypedCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(UserDefaultsEndToEndTest, KeysAreTestedListedRemovedAndCleared) {
    launch({{"ZUV_BUNDLE_ID", std::nullopt}});
    set("app.size", "12");
    set("app.name", "\"Demo\"");
    set("other", "true");
    const std::pair<Mp, std::pair<std::string, std::string>> exchanges[] = {
        {userDefaults({{"action", "containsKey"}, {"key", "app.size"}, {"requestId", "c1"}}),
         {"c1", "userDefaults:containsKey:true"}},
        {userDefaults({{"action", "containsKey"}, {"key", "missing"}, {"requestId", "c2"}}),
         {"c2", "userDefaults:containsKey:false"}},
        {userDefaults({{"action", "containsKey"}, {"requestId", "c3"}}),
         {"c3", "userDefaults:containsKey:false"}},
        {userDefaults({{"action", "get"}, {"requestId", "g1"}}),
         {"g1", "userDefaults:error:key required"}},
        // No action is a "get"; no requestId answers with the empty node id.
        {userDefaults({{"key", "other"}}), {"", "userDefaults:get:bool:true"}},
        {userDefaults({{"action", "getKeys"}, {"prefix", "zzz"}, {"requestId", "k1"}}),
         {"k1", "userDefaults:getKeys:"}},
    };
    for (const auto& [request, event] : exchanges) {
        driver->sendFrame(request.bytes());
        expectEvent(event.first, event.second);
    }

    // Keys come in no fixed order.
    driver->sendFrame(
        userDefaults({{"action", "getKeys"}, {"prefix", "app."}, {"requestId", "k2"}}).bytes());
    const auto listed = plainMapOf(driver->readFrame().value_or(""));
    EXPECT_TRUE(listed == (PlainMap{{"type", "event"},
                                    {"nodeId", "k2"},
                                    {"event", "userDefaults:getKeys:app.size\napp.name"}}) ||
                listed == (PlainMap{{"type", "event"},
                                    {"nodeId", "k2"},
                                    {"event", "userDefaults:getKeys:app.name\napp.size"}}));

    driver->sendFrame(userDefaults({{"action", "remove"}, {"key", "app.size"}}).bytes());
    expectGet("app.size", "null");
    driver->sendFrame(userDefaults({{"action", "set"}, {"key", "app.name"}}).bytes());
    expectGet("app.name", "null");  // "set" without a value removes
    driver->sendFrame(userDefaults({{"action", "Get"}, {"key", "other"}}).bytes());
    driver->sendFrame(userDefaults({{"action", "clear"}}).bytes());
    expectGet("other", "null");
    EXPECT_TRUE(runtime->waitForOutput("\"Unknown userDefaults action:\" \"Get\"\n"));
    EXPECT_TRUE(
        runtime->waitForOutput("\"UserDefaults cleared for domain:\" \"dev.zuv.runtime\"\n"));
}

TEST_F(UserDefaultsEndToEndTest, SuitesOutliveTheProcessAndStayInsideTheConfigHome) {
    // The bundle id names the suite's file only once it is made file-safe.
    const Environment hostile{{"ZUV_BUNDLE_ID", "../../escape"}};
    launch(hostile);
    set("flag", "true");
    set("count", "2");
    expectGet("count", "int:2");
    quit();

    const auto folder = configHome / "zuv" / "userdefaults";
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(scratch.path())) {
        if (file.is_regular_file()) files.push_back(file.path());
    }
    EXPECT_EQ(files, std::vector<std::filesystem::path>{folder / ".._.._escape.json"});
    EXPECT_EQ(json::parse(std::ifstream(folder / ".._.._escape.json")),
              json::parse(R"({"flag": true, "count": 2})"));

    launch(hostile);
    expectGet("flag", "bool:true");
    quit();
    launch({{"ZUV_BUNDLE_ID", "com.example.other"}});
    expectGet("flag", "null");
}

}  // namespace
}  // namespace zuv::testing
