// Which view a "Video" node gets, and the settings its player is made with.

#include <gtest/gtest.h>

#include "ui/UiTestSupport.h"
#include "ui/rendering/natives/video/VideoRequest.h"

#include <QDir>

namespace zuv::ui {
namespace {

struct SelectionCase {
    const char* props;
    const char* shown;  // a line of the dump
};

class VideoSelection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(VideoSelection, ShowsThePlayerOrThePlaceholderWithItsMessage) {
    testing::Events events;
    const std::string dump =
        testing::render(
            std::string(R"({"id":"v","type":"Video","props":)") + GetParam().props + "}", events)
            .dump();
    EXPECT_NE(dump.find(GetParam().shown), std::string::npos) << dump;
    EXPECT_TRUE(events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, VideoSelection,
    ::testing::Values(
        SelectionCase{R"({})", "No video source"},
        SelectionCase{R"({"sourceType":"url"})", "No video source"},
        SelectionCase{R"({"sourceType":"url","sourceValue":"https://example.org/a.mp4"})", "Video"},
        SelectionCase{R"({"sourceType":"url","sourceValue":""})", "Invalid URL"},
        SelectionCase{R"({"sourceType":"url","sourceValue":"http://exa mple.org/a b"})",
                      "Invalid URL"},
        SelectionCase{R"({"sourceType":"file","sourceValue":"clips/a.y4m"})", "Video"},
        SelectionCase{R"({"sourceType":"data","sourceValue":"AAAA"})", "Invalid URL"},
        SelectionCase{R"({"sourceType":"URL","sourceValue":"https://example.org/a.mp4"})",
                      "Invalid URL"},
        SelectionCase{R"({"sourceValue":"https://example.org/a.mp4"})", "Invalid URL"}));

TEST(VideoSelection, ThePlaceholderIsBlackWithTheCrossedOutCamera) {
    testing::Events events;
    const std::string dump = testing::render(R"({"id":"v","type":"Video"})", events).dump();
    EXPECT_NE(dump.find("video.slash"), std::string::npos) << dump;
    EXPECT_NE(dump.find("No video source"), std::string::npos) << dump;
}

struct SettingsCase {
    const char* settings;  // the videoSettings value, or "" for none
    bool autoplay, loop, muted, showControls;
};

class VideoSettingsReading : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(VideoSettingsReading, EachFlagIsOnOnlyWhenTrueAndControlsUnlessFalse) {
    const SettingsCase& c = GetParam();
    std::string props = R"({"sourceType":"file","sourceValue":"a.y4m")";
    if (*c.settings) props += std::string(R"(,"videoSettings":)") + c.settings;
    props += "}";
    const ViewNode node =
        testing::nodeFromJson(R"({"id":"v","type":"Video","props":)" + props + "}");
    const auto request = videoRequestOf(*node.props);
    ASSERT_TRUE(std::holds_alternative<VideoRequest>(request));
    const auto& made = std::get<VideoRequest>(request);
    EXPECT_EQ(made.url, QUrl::fromLocalFile(QDir::current().absoluteFilePath("a.y4m")));
    EXPECT_EQ(made.autoplay, c.autoplay);
    EXPECT_EQ(made.loop, c.loop);
    EXPECT_EQ(made.muted, c.muted);
    EXPECT_EQ(made.showControls, c.showControls);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, VideoSettingsReading,
    ::testing::Values(
        SettingsCase{"", false, false, false, true}, SettingsCase{"{}", false, false, false, true},
        SettingsCase{R"({"autoplay":true,"loop":true,"muted":true})", true, true, true, true},
        SettingsCase{R"({"autoplay":false,"controls":false})", false, false, false, false},
        SettingsCase{R"({"controls":true,"gravity":"resizeAspectFill"})", false, false, false,
                     true}));

}  // namespace
}  // namespace zuv::ui
