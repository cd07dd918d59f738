#include "app/handlers/UserDefaultsHandler.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <sstream>

#include "support/ScratchDir.h"

namespace zuv {
namespace {

using nlohmann::json;
using testing::ScratchDir;
using Event = std::pair<std::string, std::string>;
using Events = std::vector<Event>;

// Events as the handler sends them, from whichever thread it sends on.
class EventRecorder {
  public:
    EventSender sender() {
        return [this](const std::string& nodeId, const std::string& event) {
            const std::lock_guard lock(mutex_);
            events_.emplace_back(nodeId, event);
            arrived_.notify_all();
        };
    }

    Events take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(events_, {});
    }

    Events waitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [&] { return events_.size() >= count; });
        return std::exchange(events_, {});
    }

  private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    Events events_;
};

UserDefaultsHandler::Payload request(std::string action, std::optional<std::string> key = {},
                                     std::optional<std::string> requestId = "ud-1") {
    UserDefaultsHandler::Payload payload;
    payload.action = std::move(action);
    payload.key = std::move(key);
    payload.requestId = std::move(requestId);
    return payload;
}

UserDefaultsHandler::Payload setJson(const std::string& key, std::string valueJson) {
    auto payload = request("set", key);
    payload.valueJson = std::move(valueJson);
    return payload;
}

UserDefaultsHandler::Payload setValue(const std::string& key, PlainValue value) {
    auto payload = request("set", key);
    payload.value.emplace().value = std::move(value);
    return payload;
}

class UserDefaultsHandlerTest : public ::testing::Test {
  protected:
    // Runs one request where the queue would, and returns its events.
    Events run(const UserDefaultsHandler::Payload& payload) {
        handler_.handleSync(payload, events_.sender());
        return events_.take();
    }

    std::string get(const std::string& key) {
        const Events events = run(request("get", key));
        return events.size() == 1 ? events.front().second
                                  : "<" + std::to_string(events.size()) + " events>";
    }

    // The diagnostic lines written since the last call.
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        std::istringstream in(out_.str());
        for (std::string line; std::getline(in, line);) out.push_back(line);
        out_.str("");
        return out;
    }

    ScratchDir configHome_;
    std::ostringstream out_;
    UserDefaultsHandler handler_{configHome_.path(), "com.example.demo", out_};
    EventRecorder events_;
};

struct RoundTrip {
    std::string description;
    UserDefaultsHandler::Payload set;
    std::string typed;  // what "get" answers after it
};

void PrintTo(const RoundTrip& c, std::ostream* out) {
    *out << c.description;
}

class UserDefaultsRoundTripTest : public UserDefaultsHandlerTest,
                                  public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(UserDefaultsRoundTripTest, ValuesReadBackInTheirTypedForm) {
    EXPECT_TRUE(run(GetParam().set).empty()) << "set answers nothing";
    EXPECT_EQ(get("k"), "userDefaults:get:" + GetParam().typed) << GetParam().description;
}

UserDefaultsHandler::Payload both() {
    auto payload = setJson("k", "7");
    payload.value.emplace().value = "ignored";
    return payload;
}

INSTANTIATE_TEST_SUITE_P(
    Table, UserDefaultsRoundTripTest,
    ::testing::Values(
        RoundTrip{"JSON integer", setJson("k", "42"), "int:42"},
        RoundTrip{"JSON negative integer", setJson("k", "-42"), "int:-42"},
        RoundTrip{"JSON boolean", setJson("k", "true"), "bool:true"},
        RoundTrip{"JSON whole float", setJson("k", "2.0"), "int:2"},
        RoundTrip{"JSON float", setJson("k", "2.5"), "float:2.5"},
        RoundTrip{"JSON string", setJson("k", "\"a:b\""), "string:a\\:b"},
        RoundTrip{"not JSON: kept as text", setJson("k", "hello"), "string:hello"},
        RoundTrip{"JSON list", setJson("k", "[1, 2.5, \"x\", false]"), "array:[1,2.5,\"x\",false]"},
        RoundTrip{"JSON map", setJson("k", "{\"a\": {\"b\": true}}"), "dict:{\"a\":{\"b\":true}}"},
        RoundTrip{"legacy integer", setValue("k", std::int64_t(7)), "int:7"},
        RoundTrip{"legacy float", setValue("k", 0.25), "float:0.25"},
        RoundTrip{"legacy boolean", setValue("k", false), "bool:false"},
        RoundTrip{"legacy text", setValue("k", "two\nlines\\"), "string:two\\nlines\\\\"},
        RoundTrip{"legacy list", setValue("k", PlainList{std::int64_t(1), "x"}), "array:[1,\"x\"]"},
        RoundTrip{"legacy map", setValue("k", PlainMap{{"n", std::int64_t(1)}}), "dict:{\"n\":1}"},
        RoundTrip{"valueJson wins over value", both(), "int:7"}));

TEST(UserDefaultsEncodeTest, TypedTexts) {
    const std::vector<std::pair<std::optional<json>, std::string>> cases{
        {std::nullopt, "null"},
        {json("back\\slash: two\nlines"), "string:back\\\\slash\\: two\\nlines"},
        {json(true), "bool:true"},
        {json(2.0), "int:2"},
        {json(-0.5), "float:-0.5"},
        {json(0.1), "float:0.1"},
        {json(1e300), "float:1e+300"},
        {json(std::int64_t(-9)), "int:-9"},
        {json(std::uint64_t(18446744073709551615u)), "int:18446744073709551615"},
        {json::array(), "array:[]"},
        {json::object(), "dict:{}"},
        {json(nullptr), "null"},
    };
    for (const auto& [value, typed] : cases) {
        EXPECT_EQ(UserDefaultsHandler::encodeValue(value), typed);
    }
}

TEST_F(UserDefaultsHandlerTest, DiagnosticsNameWhatWasDone) {
    run(setJson("n", "42"));
    run(setJson("s", "not json"));
    run(setValue("l", PlainList{std::int64_t(1), "x"}));
    run(setJson("m", "{\"a\": 1.5}"));
    get("n");
    run(request("remove", "n"));
    run(request("containsKey", "s"));
    run(request("getKeys"));
    run(request("clear"));
    EXPECT_EQ(
        lines(),
        (std::vector<std::string>{
            R"("UserDefaults set:" "n" "=" 42)",
            R"("UserDefaults set (string):" "s" "=" "not json")",
            R"("UserDefaults set (legacy):" "l" "=" [1, "x"])",
            R"("UserDefaults set:" "m" "=" ["a": 1.5])", R"("UserDefaults get:" "n" "=" "int:42")",
            R"("UserDefaults removed:" "n")", R"("UserDefaults containsKey:" "s" "=" true)",
            R"("UserDefaults getKeys with prefix:" "" "found:" 3)",
            R"("UserDefaults cleared for domain:" "com.example.demo")"}));
}

TEST_F(UserDefaultsHandlerTest, MissingKeysAndUnknownActions) {
    EXPECT_EQ(run(request("get")), (Events{{"ud-1", "userDefaults:error:key required"}}));
    EXPECT_EQ(run(request("containsKey")), (Events{{"ud-1", "userDefaults:containsKey:false"}}));
    EXPECT_TRUE(run(request("set")).empty());
    EXPECT_TRUE(run(request("remove")).empty());
    EXPECT_TRUE(run(request("Get", "k")).empty());
    EXPECT_EQ(lines(), (std::vector<std::string>{R"("UserDefaults set: key required")",
                                                 R"("UserDefaults remove: key required")",
                                                 R"("Unknown userDefaults action:" "Get")"}));
}

TEST_F(UserDefaultsHandlerTest, EventsUseTheRequestIdOrTheEmptyText) {
    EXPECT_EQ(run(request("get", "never")), (Events{{"ud-1", "userDefaults:get:null"}}));
    EXPECT_EQ(run(request("get", "never", std::nullopt)), (Events{{"", "userDefaults:get:null"}}));
}

TEST_F(UserDefaultsHandlerTest, ContainsKeyGetKeysRemoveAndClear) {
    run(setJson("app.width", "640"));
    run(setJson("app.height", "480"));
    run(setJson("theme", "\"dark\""));
    EXPECT_EQ(run(request("containsKey", "theme")).front().second, "userDefaults:containsKey:true");
    EXPECT_EQ(run(request("containsKey", "nope")).front().second, "userDefaults:containsKey:false");

    auto keys = request("getKeys");
    keys.prefix = "app.";
    EXPECT_EQ(run(keys).front().second, "userDefaults:getKeys:app.height\napp.width");
    keys.prefix = "zzz";
    EXPECT_EQ(run(keys).front().second, "userDefaults:getKeys:");

    EXPECT_TRUE(run(request("set", "theme")).empty()) << "set without a value removes";
    EXPECT_EQ(get("theme"), "userDefaults:get:null");
    run(request("remove", "app.width"));
    EXPECT_EQ(get("app.width"), "userDefaults:get:null");
    run(request("clear"));
    EXPECT_EQ(get("app.height"), "userDefaults:get:null");
}

TEST_F(UserDefaultsHandlerTest, NullsAreNotStoredAndKeepTheOldValue) {
    run(setJson("k", "1"));
    lines();
    for (const auto& payload : {setJson("k", "null"), setJson("k", "[1, null]"),
                                setValue("k", PlainMap{{"a", nullptr}})}) {
        EXPECT_TRUE(run(payload).empty());
        EXPECT_EQ(get("k"), "userDefaults:get:int:1");
    }
    EXPECT_EQ(lines().front(), R"("UserDefaults set: null cannot be stored, key unchanged:" "k")");
}

TEST_F(UserDefaultsHandlerTest, WritesThatFailAreNotReportedAsDone) {
    configHome_.write("zuv/userdefaults", "a file where the folder belongs");
    EXPECT_TRUE(run(setJson("k", "1")).empty());
    EXPECT_EQ(get("k"), "userDefaults:get:null");
    EXPECT_EQ(lines().front(), R"("UserDefaults could not write:" "Not a directory")");
}

TEST_F(UserDefaultsHandlerTest, QueuedRequestsRunInArrivalOrder) {
    handler_.handle(setJson("counter", "1"), events_.sender());
    handler_.handle(setJson("counter", "2"), events_.sender());
    handler_.handle(request("get", "counter"), events_.sender());
    handler_.handle(setJson("counter", "3"), events_.sender());
    handler_.handle(request("get", "counter"), events_.sender());
    EXPECT_EQ(events_.waitFor(2),
              (Events{{"ud-1", "userDefaults:get:int:2"}, {"ud-1", "userDefaults:get:int:3"}}));
}

TEST(UserDefaultsSuiteTest, BundleIdVariableChoosesTheSuiteWhenNotEmpty) {
    EXPECT_EQ(UserDefaultsHandler::suiteNameFor("com.example.suite", "dev.zuv.runtime"),
              "com.example.suite");
    EXPECT_EQ(UserDefaultsHandler::suiteNameFor("", "dev.zuv.runtime"), "dev.zuv.runtime");
    EXPECT_EQ(UserDefaultsHandler::suiteNameFor(nullptr, "com.example.app"), "com.example.app");
}

TEST(UserDefaultsSuiteTest, SuitesAreKeptApartAndClearTakesOnlyItsOwn) {
    ScratchDir configHome;
    std::ostringstream out;
    UserDefaultsHandler hostile(configHome.path(), "../../escape", out);
    UserDefaultsHandler other(configHome.path(), "com.example.other", out);
    EventRecorder events;
    hostile.handleSync(setJson("k", "1"), events.sender());
    other.handleSync(setJson("k", "2"), events.sender());
    EXPECT_EQ(hostile.getDefaults().file().parent_path(),
              configHome.path() / "zuv" / "userdefaults");
    EXPECT_FALSE(
        std::filesystem::exists(configHome.path().parent_path().parent_path() / "escape.json"));

    hostile.handleSync(request("clear"), events.sender());
    other.handleSync(request("get", "k"), events.sender());
    EXPECT_EQ(events.take(), (Events{{"ud-1", "userDefaults:get:int:2"}}));
    EXPECT_NE(out.str().find(R"("UserDefaults cleared for domain:" "../../escape")"),
              std::string::npos);
}

}  // namespace
}  // namespace zuv
