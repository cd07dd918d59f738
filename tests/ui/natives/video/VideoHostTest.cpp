// A "Video" node through the live host: its frames painted, its controls
// pressed, and its file closed once the node is gone.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "support/ScratchDir.h"
#include "ui/UiTestSupport.h"
#include "ui/natives/video/Y4mFile.h"
// Qt last
#include "kit/host/ViewHost.h"
#include "support/EventLoopWait.h"

#include <QDir>

namespace zuv::ui {
namespace {

using namespace std::chrono_literals;
using zuv::testing::waitUntil;

// Whether this process holds `file` open.
bool holdsOpen(const std::filesystem::path& file) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error) == file) return true;
    }
    return false;
}

class VideoHostTest : public ::testing::Test {
  protected:
    void SetUp() override { host.resize(160, 120); }

    void show(const std::string& video) {
        host.render(
            testing::render(R"({"id":"root","type":"ZStack","children":[)" + video + "]}", events));
    }
    std::string videoNode(const std::string& settings) {
        return R"({"id":"clip","type":"Video","props":{"sourceType":"file","sourceValue":")" +
               file.string() + R"(","videoSettings":)" + settings + "}}";
    }
    int centreLuma() {
        const QImage image = host.grabImage();
        return qGray(image.pixel(image.width() / 2, image.height() / 3));
    }

    zuv::testing::ScratchDir dir;
    std::filesystem::path file = testing::writeY4m(dir.path() / "clip.y4m", 10);
    testing::Events events;
    kit::ViewHost host;
};

TEST_F(VideoHostTest, PlaysItsFramesAndClosesItsFileWhenTheNodeGoes) {
    show(videoNode(R"({"autoplay":true,"loop":true,"controls":false})"));
    ASSERT_TRUE(waitUntil([&] { return centreLuma() > 40; })) << "frames reach the screen";
    EXPECT_TRUE(holdsOpen(file));
    const int seen = centreLuma();
    ASSERT_TRUE(waitUntil([&] { return centreLuma() != seen; })) << "and keep coming";

    show("");
    ASSERT_TRUE(waitUntil([&] { return !holdsOpen(file); }, 5s)) << "the decoder let go";
    EXPECT_TRUE(events.empty());
}

TEST_F(VideoHostTest, ANewAddressDoesNotReachAPlayerThatExists) {
    const auto other = testing::writeY4m(dir.path() / "other.y4m", 3);
    show(videoNode(R"({"autoplay":true,"loop":true})"));
    ASSERT_TRUE(waitUntil([&] { return holdsOpen(file); }));
    const std::string second = videoNode(R"({"autoplay":true})");
    show(second.substr(0, second.find(file.string())) + other.string() +
         second.substr(second.find(file.string()) + file.string().size()));
    zuv::testing::runLoopFor(300ms);
    EXPECT_TRUE(holdsOpen(file));
    EXPECT_FALSE(holdsOpen(other));
}

TEST_F(VideoHostTest, ThePlayButtonStartsAPausedVideo) {
    show(videoNode("{}"));
    zuv::testing::runLoopFor(300ms);
    const int still = centreLuma();
    zuv::testing::runLoopFor(300ms);
    EXPECT_EQ(centreLuma(), still) << "paused until the controls start it";

    host.click(QPointF(12, 120 - 15));
    ASSERT_TRUE(waitUntil([&] { return centreLuma() > still + 40; }));
    QDir().mkpath("views-gallery");
    EXPECT_TRUE(host.grabImage().save("views-gallery/video-playing.png"));
}

TEST_F(VideoHostTest, ARenderThatDropsTheSourceShowsThePlaceholder) {
    show(videoNode("{}"));
    show(R"({"id":"clip","type":"Video","props":{"sourceType":"file"}})");
    const QImage image = host.grabImage();
    QDir().mkpath("views-gallery");
    EXPECT_TRUE(image.save("views-gallery/video-placeholder.png"));
    EXPECT_EQ(image.pixelColor(4, 4), QColor(Qt::black));
    ASSERT_TRUE(waitUntil([&] { return !holdsOpen(file); }, 5s));
}

}  // namespace
}  // namespace zuv::ui
