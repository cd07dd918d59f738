#include "app/services/LaunchAtLoginService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/RunProgram.h"
#include "support/ScratchDir.h"
#include "support/ServiceAnswers.h"

namespace zuv {
namespace {

using testing::AnswerRecorder;
using testing::ScratchDir;
using testing::serviceRequest;
using Keys = std::set<std::string>;
using Lines = std::vector<std::string>;

class LaunchAtLoginServiceTest : public ::testing::Test {
  protected:
    testing::WireAnswer ask(const std::string& action,
                            std::optional<PlainMap> params = std::nullopt) {
        service_.handle(serviceRequest("launchAtLogin", action, "login-1", std::move(params)),
                        recorder_.sender());
        return recorder_.single();
    }

    // The messages of the log lines written so far, with their level words.
    Lines logged() const {
        std::ifstream in(logFile_);
        Lines out;
        for (std::string line; std::getline(in, line);) {
            const auto level = line.find(" | ") + 3;
            out.push_back(line.substr(level, line.find(' ', level) - level) + " " +
                          line.substr(line.find(" - ") + 3));
        }
        return out;
    }

    platform::AutostartEntry entry() const {
        return platform::AutostartEntry(configHome_.path(), "com.example.demo", "Demo",
                                        {"/opt/Demo App/zuv-runtime"});
    }

    ScratchDir configHome_;
    ScratchDir logDir_;
    std::string logFile_ = (logDir_.path() / "zuv.log").string();
    Logger logger_{LogConfig{LogLevel::debug, true, false}, logFile_};
    std::ostringstream out_;
    LaunchAtLoginService service_{entry(), "com.example.demo", logger_, out_};
    AnswerRecorder recorder_;
};

TEST_F(LaunchAtLoginServiceTest, SetTrueRegistersAValidAutostartEntry) {
    EXPECT_EQ(ask("status").dataKeys(), Keys{"enabled"});

    const auto answer = ask("set", PlainMap{{"enabled", true}});
    EXPECT_EQ(answer.keys(), testing::kEnvelopeKeys);
    EXPECT_EQ(answer.map["service"], "launchAtLogin");
    EXPECT_EQ(answer.dataKeys(), (Keys{"success", "enabled"}));
    EXPECT_EQ(answer.data("success"), true);
    EXPECT_EQ(answer.data("enabled"), true);
    EXPECT_EQ(logged(),
              (Lines{"INFO Params: [\"enabled\": true]",
                     "INFO Enabled value: true, type: Optional<Any>", "INFO Parsed as Bool: true",
                     "INFO Setting launch at login to: true", "INFO Current status: 0",
                     "INFO Bundle identifier: com.example.demo", "INFO Launch at login enabled"}));

    const auto status = ask("status");
    EXPECT_EQ(status.dataKeys(), Keys{"enabled"}) << "status has no success";
    EXPECT_EQ(status.data("enabled"), true);
    const auto validation = testing::runProgram({"desktop-file-validate", entry().file().string()});
    if (validation.exitStatus == -1) GTEST_SKIP() << "desktop-file-validate is not installed";
    EXPECT_EQ(validation.exitStatus, 0) << validation.output;
}

struct FlagCase {
    std::string name;
    std::optional<PlainMap> params;
    bool registers;
    Lines parseLines;  // the first three log lines
};

void PrintTo(const FlagCase& c, std::ostream* out) {
    *out << c.name;
}

class LaunchAtLoginFlagTest : public LaunchAtLoginServiceTest,
                              public ::testing::WithParamInterface<FlagCase> {};

TEST_P(LaunchAtLoginFlagTest, FlagIsABooleanOrAnIntegerAndOtherwiseFalse) {
    ASSERT_FALSE(entry().enable());  // registered beforehand: false must unregister
    const auto answer = ask("set", GetParam().params);
    EXPECT_EQ(answer.dataKeys(), (Keys{"success", "enabled"}));
    EXPECT_EQ(answer.data("success"), true);
    EXPECT_EQ(answer.data("enabled"), GetParam().registers);
    const Lines lines = logged();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3), GetParam().parseLines);
    EXPECT_EQ(lines.back(), GetParam().registers ? "INFO Launch at login enabled"
                                                 : "INFO Launch at login disabled");
}

INSTANTIATE_TEST_SUITE_P(
    Flags, LaunchAtLoginFlagTest,
    ::testing::Values(
        FlagCase{"integer 1",
                 PlainMap{{"enabled", std::int64_t(1)}},
                 true,
                 {"INFO Params: [\"enabled\": 1]", "INFO Enabled value: 1, type: Optional<Any>",
                  "INFO Parsed as Int: 1"}},
        FlagCase{"integer 0",
                 PlainMap{{"enabled", std::int64_t(0)}},
                 false,
                 {"INFO Params: [\"enabled\": 0]", "INFO Enabled value: 0, type: Optional<Any>",
                  "INFO Parsed as Int: 0"}},
        FlagCase{"boolean false",
                 PlainMap{{"enabled", false}},
                 false,
                 {"INFO Params: [\"enabled\": false]",
                  "INFO Enabled value: false, type: Optional<Any>", "INFO Parsed as Bool: false"}},
        FlagCase{"float 1.0",
                 PlainMap{{"enabled", 1.0}},
                 false,
                 {"INFO Params: [\"enabled\": 1.0]", "INFO Enabled value: 1.0, type: Optional<Any>",
                  "INFO Could not parse, defaulting to false"}},
        FlagCase{"text true",
                 PlainMap{{"enabled", "true"}},
                 false,
                 {"INFO Params: [\"enabled\": \"true\"]",
                  "INFO Enabled value: \"true\", type: Optional<Any>",
                  "INFO Could not parse, defaulting to false"}},
        FlagCase{"no params",
                 std::nullopt,
                 false,
                 {"INFO Params: nil", "INFO Enabled value: nil, type: Optional<Any>",
                  "INFO Could not parse, defaulting to false"}},
        FlagCase{"no enabled key",
                 PlainMap{{"other", std::int64_t(1)}},
                 false,
                 {"INFO Params: [\"other\": 1]", "INFO Enabled value: nil, type: Optional<Any>",
                  "INFO Could not parse, defaulting to false"}}));

TEST_F(LaunchAtLoginServiceTest, FailedChangeIsLoggedAndAnsweredWithoutErrorText) {
    configHome_.write("autostart", "a file where the folder belongs");
    const auto answer = ask("set", PlainMap{{"enabled", true}});
    EXPECT_EQ(answer.dataKeys(), (Keys{"success", "enabled"}));
    EXPECT_EQ(answer.data("success"), false);
    EXPECT_EQ(answer.data("enabled"), false);
    const Lines lines = logged();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "ERROR Failed to set launch at login: Not a directory");
    EXPECT_EQ(lines.back(), "ERROR Error domain: generic, code: 20");
}

TEST_F(LaunchAtLoginServiceTest, UnknownActionsAreOnlyReported) {
    service_.handle(serviceRequest("launchAtLogin", "Status", "login-2"), recorder_.sender());
    EXPECT_TRUE(recorder_.answers.empty());
    EXPECT_EQ(out_.str(), "\"Unknown launchAtLogin action:\" \"Status\"\n");
    EXPECT_TRUE(logged().empty()) << "nothing goes through the logger";
}

}  // namespace
}  // namespace zuv
