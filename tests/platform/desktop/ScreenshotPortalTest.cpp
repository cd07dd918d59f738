// Screenshots through a portal stand-in on a private session bus, on Qt's
// offscreen screen: the portal's picture handed back as it is or cut to the
// area, the picture left in place, and one line with no image whenever the
// portal or its picture fails.

#include "platform/desktop/ScreenshotPortal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "support/EventLoopWait.h"
#include "support/PortalStandIn.h"
#include "support/PrivateBus.h"
#include "support/ScratchDir.h"
#include "support/WidgetsApp.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

namespace zuv::platform {
namespace {

using testing::PortalStandIn;
using testing::waitUntil;
using Status = ScreenCapture::Status;

constexpr std::int64_t kNoCap = std::int64_t(1) << 40;

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ScreenshotPortalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testing::ensureWidgetsApplication()) GTEST_SKIP() << "needs QApplication";
        if (!bus.isRunning()) GTEST_SKIP() << "no dbus-daemon";
    }

    // A picture of the desktop at twice its pixels, each pixel's red and
    // green its position, so any cut can be told from any other.
    std::filesystem::path savePicture() const {
        const QSize size = QGuiApplication::primaryScreen()->geometry().size() * 2;
        QImage picture(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                picture.setPixel(x, y, qRgb(x % 256, y % 256, 7));
        }
        const auto file = scratch.path() / "Screenshot.png";
        picture.save(QString::fromStdString(file.string()), "PNG");
        return file;
    }

    std::optional<ScreenCapture> take(const std::optional<CaptureArea>& area,
                                      std::int64_t maxPixels = kNoCap,
                                      PortalTimeouts timeouts = {}) {
        std::optional<ScreenCapture> taken;
        ScreenshotPortal(bus.connection(), out, timeouts)
            .capture(0, area, maxPixels,
                     [&](ScreenCapture capture) { taken = std::move(capture); });
        if (!waitUntil([&] { return taken.has_value(); })) ADD_FAILURE() << "no capture";
        return taken;
    }

    testing::PrivateBus bus;
    testing::ScratchDir scratch;
    std::ostringstream out;
};

TEST_F(ScreenshotPortalTest, ThePortalsPictureComesBackWholeOrCutAndStaysWhereItWas) {
    const auto picture = savePicture();
    PortalStandIn portal(bus.folder(), bus.address(), "answer", picture);
    ASSERT_TRUE(portal.waitUntilReady());

    const auto whole = take(std::nullopt);
    ASSERT_EQ(whole->status, Status::Captured);
    EXPECT_EQ(std::string(whole->png.begin(), whole->png.end()), fileBytes(picture));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(whole->width, screen.width() * 2);
    EXPECT_EQ(whole->height, screen.height() * 2);
    EXPECT_TRUE(portal->output().find("screenshot interactive=False\n") != std::string::npos);

    const auto cut = take(CaptureArea{10, 20, 100, 50});
    ASSERT_EQ(cut->status, Status::Captured);
    const QImage image = QImage::fromData(cut->png.data(), int(cut->png.size()), "PNG");
    EXPECT_EQ(image.size(), QSize(200, 100));
    EXPECT_EQ((std::pair{cut->width, cut->height}),
              (std::pair<std::int64_t, std::int64_t>{200, 100}));
    EXPECT_EQ(image.pixel(0, 0), qRgb(20, 40, 7));
    EXPECT_EQ(image.pixel(199, 99), qRgb(219, 139, 7));

    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_EQ(out.str(), "");
}

TEST_F(ScreenshotPortalTest, AHugePictureIsRefusedBeforeItIsDecoded) {
    PortalStandIn portal(bus.folder(), bus.address(), "answer", savePicture());
    ASSERT_TRUE(portal.waitUntilReady());
    EXPECT_EQ(take(std::nullopt, 1000)->status, Status::TooLarge);
}

TEST_F(ScreenshotPortalTest, EveryFailureIsOneLineAndNoImage) {
    std::ofstream(scratch.path() / "not-a-picture.png") << "plain text";
    const struct {
        std::string mode;  // "absent": no portal at all
        std::filesystem::path picture;
        std::string line;
    } cases[] = {
        {"absent", {}, "the portal is not there or did not take the request ("},
        {"refuse", {}, "the portal refused the request\n"},
        {"silent", {}, "the portal gave no answer in time\n"},
        {"answer", scratch.path() / "missing.png", "its picture could not be read\n"},
        {"answer", scratch.path() / "not-a-picture.png", "its picture could not be read\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode + " " + c.picture.string());
        std::unique_ptr<PortalStandIn> portal;
        if (c.mode != "absent") {
            portal =
                std::make_unique<PortalStandIn>(bus.folder(), bus.address(), c.mode, c.picture);
            ASSERT_TRUE(portal->waitUntilReady());
        }
        out.str("");
        const auto taken = take(std::nullopt, kNoCap, PortalTimeouts{2000, 300});
        EXPECT_EQ(taken->status, Status::NoImage);
        EXPECT_TRUE(taken->png.empty());
        const std::string lines = out.str();
        EXPECT_EQ(lines.rfind("Screenshot through the desktop portal failed: " + c.line, 0), 0u)
            << lines;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
    }
}

}  // namespace
}  // namespace zuv::platform
