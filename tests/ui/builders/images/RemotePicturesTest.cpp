// Pictures at http addresses, served by a local test server: loading, then
// the picture or the failure; failures are kept for a while, not refetched.

#include <gtest/gtest.h>

#include "support/ScratchDir.h"
#include "ui/rendering/builders/images/RemotePictures.h"

#include "support/TinyHttpServer.h"
#include "ui/builders/images/ImageTestSupport.h"

namespace zuv::ui {
namespace {

using namespace std::chrono_literals;
using Phase = RemotePictures::Phase;
using zuv::testing::ScratchDir;
using zuv::testing::TinyHttpServer;

struct RemoteFixture {
    ScratchDir cache;
    TinyHttpServer server;
    int settled = 0;
    RemotePictures pictures;

    explicit RemoteFixture(RemotePictures::Settings settings = {})
        : pictures(withCache(std::move(settings), cache.path()), [this] { ++settled; }) {}

    static RemotePictures::Settings withCache(RemotePictures::Settings settings,
                                              const std::filesystem::path& dir) {
        settings.diskCache = dir;
        return settings;
    }

    // Asks until the address settles; the phase it settled in.
    Phase settle(const std::string& path) {
        const std::string address = server.url(path);
        Phase phase = pictures.picture(address).phase;
        testing::waitUntil([&] {
            phase = pictures.picture(address).phase;
            return phase != Phase::Loading;
        });
        return phase;
    }
};

RemotePictures::Settings smallCaps() {
    RemotePictures::Settings settings;
    settings.limits.maxBytes = 64 * 1024;
    settings.timeout = 1500ms;
    return settings;
}

TEST(RemotePictures, EachAddressSettlesOnce) {
    RemoteFixture f(smallCaps());
    f.server.route("/ok.png", {200, testing::pngBytes(30, 20, Qt::red)});
    f.server.route("/slow.png", {200, testing::pngBytes(5, 5, Qt::blue), 400ms});
    f.server.route("/stalled.png", {200, testing::pngBytes(5, 5, Qt::blue), 5000ms});
    f.server.route("/text", {200, "no picture here"});
    QByteArray noise(200 * 1024, 'x');
    f.server.route("/huge.png", {200, noise});
    struct Case {
        const char* path;
        Phase phase;
    };
    for (const Case c : {Case{"/ok.png", Phase::Loaded}, Case{"/slow.png", Phase::Loaded},
                         Case{"/missing.png", Phase::Failed}, Case{"/text", Phase::Failed},
                         Case{"/huge.png", Phase::Failed}, Case{"/stalled.png", Phase::Failed}}) {
        SCOPED_TRACE(c.path);
        const int before = f.settled;
        EXPECT_EQ(f.pictures.picture(f.server.url(c.path)).phase, Phase::Loading);
        EXPECT_EQ(f.settle(c.path), c.phase);
        EXPECT_EQ(f.settled, before + 1);
        EXPECT_EQ(f.server.hits(c.path), 1);
    }
    const auto loaded = f.pictures.picture(f.server.url("/ok.png"));
    ASSERT_TRUE(loaded.picture);
    EXPECT_EQ(loaded.picture->size(), QSize(30, 20));
}

TEST(RemotePictures, ASlowPictureLoadsUntilItArrives) {
    RemoteFixture f;
    // Slow enough that no stall of a loaded machine lets it arrive within the spin below.
    f.server.route("/slow.png", {200, testing::pngBytes(5, 5, Qt::blue), 2s});
    const std::string address = f.server.url("/slow.png");
    EXPECT_EQ(f.pictures.picture(address).phase, Phase::Loading);
    testing::spin(200ms);
    EXPECT_EQ(f.pictures.picture(address).phase, Phase::Loading);
    EXPECT_EQ(f.settled, 0);
    EXPECT_EQ(f.settle("/slow.png"), Phase::Loaded);
    EXPECT_EQ(f.server.hits("/slow.png"), 1);
}

TEST(RemotePictures, AFailureIsKeptUntilItIsStale) {
    RemotePictures::Settings settings;
    settings.retryAfter = 2s;
    RemoteFixture f(settings);
    EXPECT_EQ(f.settle("/gone.png"), Phase::Failed);
    const auto stale = std::chrono::steady_clock::now() + settings.retryAfter;
    // Trees rebuilt right after the failure show it without fetching again.
    for (int i = 0; i < 3; ++i) f.pictures.picture(f.server.url("/gone.png"));
    testing::spin(100ms);
    EXPECT_EQ(f.server.hits("/gone.png"), 1);
    testing::waitUntil([&] { return std::chrono::steady_clock::now() >= stale; });
    f.server.route("/gone.png", {200, testing::pngBytes(3, 3, Qt::red)});
    EXPECT_EQ(f.settle("/gone.png"), Phase::Loaded);
    EXPECT_EQ(f.server.hits("/gone.png"), 2);
}

TEST(RemotePictures, OnlyHttpAddressesAreFetched) {
    RemoteFixture f;
    ScratchDir dir;
    testing::writeFile(dir.path() / "local.png", testing::pngBytes(3, 3, Qt::red));
    const std::string address = "file://" + (dir.path() / "local.png").string();
    EXPECT_EQ(f.pictures.picture(address).phase, Phase::Loading);
    ASSERT_TRUE(
        testing::waitUntil([&] { return f.pictures.picture(address).phase != Phase::Loading; }));
    EXPECT_EQ(f.pictures.picture(address).phase, Phase::Failed);
}

}  // namespace
}  // namespace zuv::ui
