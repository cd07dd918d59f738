// A generated video played through the real media stack, offscreen.

#include <gtest/gtest.h>

#include <chrono>

#include "support/ScratchDir.h"
#include "ui/natives/video/ThreadedHttpFile.h"
#include "ui/natives/video/Y4mFile.h"
#include "ui/rendering/natives/video/VideoPlayer.h"
// Qt last
#include "support/EventLoopWait.h"

#include <fstream>
#include <sstream>

#include <QImage>
#include <QPainter>

namespace zuv::ui {
namespace {

using namespace std::chrono_literals;
using zuv::testing::runLoopFor;
using zuv::testing::waitUntil;

class VideoPlayerTest : public ::testing::Test {
  protected:
    VideoRequest request(int frames) {
        return {.url = QUrl::fromLocalFile(QString::fromStdString(
                    testing::writeY4m(dir.path() / "clip.y4m", frames).string()))};
    }

    static QImage painted(const VideoPlayer& player) {
        QImage image(64, 48, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QPainter painter(&image);
        player.paint(painter, QRectF(0, 0, 64, 48));
        return image;
    }

    zuv::testing::ScratchDir dir;
    int repaints = 0;
};

TEST_F(VideoPlayerTest, AutoplayPlaysTheFramesAndPaintsThemFittedOnBlack) {
    VideoRequest made = request(10);
    made.autoplay = true;
    made.showControls = false;
    VideoPlayer player(made, [this] { ++repaints; });
    ASSERT_TRUE(waitUntil([&] { return player.framesShown() >= 3; }));
    EXPECT_TRUE(player.isPlaying());
    EXPECT_GE(repaints, 3);
    const QImage image = painted(player);
    const int centre = qGray(image.pixel(32, 24));
    EXPECT_GT(centre, 30) << "a grey frame in the middle";
    EXPECT_EQ(image.pixelColor(2, 24), QColor(Qt::black)) << "square frame, black side bands";
}

TEST_F(VideoPlayerTest, WithoutAutoplayItWaitsForTheControls) {
    VideoPlayer player(request(10), [this] { ++repaints; });
    runLoopFor(400ms);
    EXPECT_FALSE(player.isPlaying());
    const long before = player.framesShown();
    EXPECT_LE(before, 1) << "at most the first picture";

    const QRectF rect(0, 0, 200, 120);
    EXPECT_FALSE(player.press({100, 20}, rect)) << "above the bar: not the controls'";
    EXPECT_TRUE(player.press({10, 110}, rect)) << "the play button";
    ASSERT_TRUE(waitUntil([&] { return player.framesShown() > before + 2; }));
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(player.press({10, 110}, rect));
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(VideoPlayerTest, HiddenControlsTakeNoPress) {
    VideoRequest made = request(10);
    made.showControls = false;
    VideoPlayer player(made, [] {});
    EXPECT_FALSE(player.press({10, 110}, QRectF(0, 0, 200, 120)));
    player.follow(true, false);
    EXPECT_TRUE(player.press({10, 110}, QRectF(0, 0, 200, 120)));
}

TEST_F(VideoPlayerTest, LoopingStartsAgainAtEveryEnd) {
    VideoRequest made = request(5);
    made.autoplay = true;
    made.loop = true;
    VideoPlayer player(made, [] {});
    ASSERT_TRUE(waitUntil([&] { return player.framesShown() >= 12; }, 10s))
        << "only " << player.framesShown() << " frames of a five-frame video";
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(VideoPlayerTest, WithoutLoopItStopsAtTheEnd) {
    VideoRequest made = request(5);
    made.autoplay = true;
    VideoPlayer player(made, [] {});
    ASSERT_TRUE(waitUntil([&] { return player.framesShown() >= 4 && !player.isPlaying(); }, 10s));
    runLoopFor(500ms);
    EXPECT_LE(player.framesShown(), 6);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(VideoPlayerTest, AnHttpSourcePlaysLikeAFile) {
    std::ostringstream bytes;
    bytes << std::ifstream(testing::writeY4m(dir.path() / "served.y4m", 10), std::ios::binary)
                 .rdbuf();
    testing::ThreadedHttpFile served(bytes.str());
    VideoPlayer player({.url = QUrl(QString::fromStdString(served.url())), .autoplay = true},
                       [] {});
    ASSERT_TRUE(waitUntil([&] { return player.framesShown() >= 3; }));
    EXPECT_GE(served.requests(), 1);
    EXPECT_GT(qGray(player.frame().pixel(8, 8)), 30);
}

TEST_F(VideoPlayerTest, MutingFollowsTheNode) {
    VideoRequest made = request(5);
    made.muted = true;
    VideoPlayer player(made, [] {});
    EXPECT_TRUE(player.isMuted());
    player.follow(true, false);
    EXPECT_FALSE(player.isMuted());
    player.follow(true, true);
    EXPECT_TRUE(player.isMuted());
}

TEST_F(VideoPlayerTest, NothingArrivesOnceThePlayerIsGone) {
    VideoRequest made = request(10);
    made.autoplay = true;
    made.loop = true;
    auto player = std::make_unique<VideoPlayer>(made, [this] { ++repaints; });
    ASSERT_TRUE(waitUntil([&] { return repaints >= 2; }));
    player.reset();
    const int atRemoval = repaints;
    runLoopFor(500ms);
    EXPECT_EQ(repaints, atRemoval);
}

}  // namespace
}  // namespace zuv::ui
