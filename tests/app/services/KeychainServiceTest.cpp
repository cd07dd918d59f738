#include "app/services/KeychainService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/PrivateKeyring.h"
#include "support/ServiceAnswers.h"
#include "utils/Logger.h"

namespace zuv {
namespace {

using testing::AnswerRecorder;
using testing::serviceRequest;
using Keys = std::set<std::string>;

constexpr const char* kPassword = "s3cr3t-Pa55-42";

class KeychainServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testing::sharedKeyring().isReady()) GTEST_SKIP() << "no gnome-keyring-daemon here";
    }

    testing::WireAnswer ask(const std::string& action, PlainMap params) {
        service_.handle(serviceRequest("keychain", action, "kc-1", std::move(params)),
                        recorder_.sender());
        return recorder_.single();
    }

    std::ostringstream diagnostics_;
    KeychainService service_{diagnostics_};
    AnswerRecorder recorder_;
};

TEST_F(KeychainServiceTest, SetGetExistsDeleteEachAnswerTheirOwnField) {
    const PlainMap item{{"service", "com.example.mail"}, {"account", "ann@example.com"}};
    PlainMap withPassword = item;
    withPassword["password"] = kPassword;

    // The password must appear nowhere but in the get answer.
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const auto set = ask("set", withPassword);
    const auto get = ask("get", item);
    const auto exists = ask("exists", item);
    const auto removed = ask("delete", item);
    const auto gone = ask("exists", item);
    const std::string printed =
        ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(set.keys(), testing::kEnvelopeKeys);
    EXPECT_EQ(set.map["service"], "keychain");
    EXPECT_EQ(set.map["requestId"], "kc-1");
    EXPECT_EQ(set.dataKeys(), Keys{"success"});
    EXPECT_EQ(set.data("success"), true);
    EXPECT_EQ(get.dataKeys(), Keys{"password"});
    EXPECT_EQ(get.data("password"), kPassword);
    EXPECT_EQ(exists.dataKeys(), Keys{"exists"});
    EXPECT_EQ(exists.data("exists"), true);
    EXPECT_EQ(removed.dataKeys(), Keys{"success"});
    EXPECT_EQ(removed.data("success"), true);
    EXPECT_EQ(gone.data("exists"), false);

    EXPECT_EQ(printed.find(kPassword), std::string::npos);
    EXPECT_EQ(diagnostics_.str().find(kPassword), std::string::npos);
    std::ifstream log(Logger::shared().path());
    const std::string logged{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    EXPECT_EQ(logged.find(kPassword), std::string::npos);
}

TEST_F(KeychainServiceTest, MissingItemsAnswerAnEmptyDataMapAndDeleteSucceeds) {
    const PlainMap item{{"service", "com.example.never"}, {"account", "nobody"}};
    EXPECT_EQ(ask("get", item).dataKeys(), Keys{});
    const auto removed = ask("delete", item);
    EXPECT_EQ(removed.dataKeys(), Keys{"success"});
    EXPECT_EQ(removed.data("success"), true);
}

TEST_F(KeychainServiceTest, SetWithoutPasswordStoresTheEmptyText) {
    const PlainMap item{{"service", "com.example.empty"}, {"account", "ann"}};
    EXPECT_EQ(ask("set", item).data("success"), true);
    EXPECT_EQ(ask("get", item).data("password"), "");
    EXPECT_EQ(ask("exists", item).data("exists"), true);
    ask("delete", item);
}

TEST_F(KeychainServiceTest, SecondSetReplacesTheFirst) {
    PlainMap item{{"service", "com.example.twice"}, {"account", "ann"}, {"password", "one"}};
    EXPECT_EQ(ask("set", item).data("success"), true);
    item["password"] = "two";
    EXPECT_EQ(ask("set", item).data("success"), true);
    EXPECT_EQ(ask("get", item).data("password"), "two");
    ask("delete", item);
    EXPECT_EQ(ask("exists", item).data("exists"), false) << "one item, not two";
}

TEST_F(KeychainServiceTest, ParametersOfAnotherKindCountAsEmpty) {
    EXPECT_EQ(ask("set", {{"service", std::int64_t(7)}, {"account", true}, {"password", "p"}})
                  .data("success"),
              true);
    EXPECT_EQ(ask("get", {{"service", ""}, {"account", ""}}).data("password"), "p");
    ask("delete", {});
}

TEST_F(KeychainServiceTest, UnknownActionsAreOnlyReported) {
    service_.handle(serviceRequest("keychain", "Get", "kc-2", PlainMap{{"service", "x"}}),
                    recorder_.sender());
    EXPECT_TRUE(recorder_.answers.empty());
    EXPECT_EQ(diagnostics_.str(), "\"Unknown keychain action:\" \"Get\"\n");
}

}  // namespace
}  // namespace zuv
