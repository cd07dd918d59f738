// The camera preview's state machine on the fake capture backend, directly
// and through the live host, offscreen.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "support/ScratchDir.h"
#include "ui/UiTestSupport.h"
// Qt last
#include "kit/host/ViewHost.h"
#include "platform/qt/QtMainQueue.h"
#include "support/EventLoopWait.h"
#include "support/FakeCaptureBackend.h"
#include "ui/rendering/natives/camera/CameraPreviewSession.h"

#include <QDir>
#include <QPainter>

namespace zuv::ui {
namespace {

using platform::CaptureDevice;
using platform::CapturePosition;
using State = CameraPreviewSession::State;
using zuv::testing::FakeCaptureBackend;
using zuv::testing::waitUntil;

const CaptureDevice kDesk{"cam-1", "Desk", CapturePosition::Front};
const CaptureDevice kDoor{"cam-2", "Door", CapturePosition::Unspecified};

class CameraPreviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::MainQueue::install(&queue);
        dev.write("video0", "");
    }
    void TearDown() override {
        installCameraPreviewSetup(std::nullopt);
        platform::MainQueue::install(nullptr);
    }

    CameraPreviewSetup setup(std::vector<CaptureDevice> devices) {
        auto backend = std::make_shared<FakeCaptureBackend>(std::move(devices));
        fake = backend->state();
        return {backend, dev.path()};
    }

    std::vector<std::string> opened() {
        const std::lock_guard lock(fake->mutex);
        return fake->opened;
    }

    platform::QtMainQueue queue;
    zuv::testing::ScratchDir dev;
    std::shared_ptr<FakeCaptureBackend::State> fake;
    std::ostringstream out;
    int repaints = 0;
};

struct SetUpCase {
    std::vector<CaptureDevice> devices;
    std::optional<std::string> deviceId;
    std::string openError;
    State state;
    std::string message;
    std::vector<std::string> opened;
};

class CameraPreviewSetUp : public CameraPreviewTest,
                           public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(CameraPreviewSetUp, PicksTheDeviceOrSaysWhyNot) {
    const SetUpCase& c = GetParam();
    CameraPreviewSession session(
        setup(c.devices), [this] { ++repaints; }, out);
    fake->openError = c.openError;
    session.show(c.deviceId);
    ASSERT_TRUE(waitUntil([&] { return session.state() != State::Opening; }));
    EXPECT_EQ(session.state(), c.state);
    EXPECT_EQ(session.message(), c.message);
    EXPECT_EQ(opened(), c.opened);
    EXPECT_EQ(out.str(), c.message.empty() ? "" : "\"[CameraPreview] " + c.message + "\"\n");
}

INSTANTIATE_TEST_SUITE_P(
    Devices, CameraPreviewSetUp,
    ::testing::Values(SetUpCase{{kDesk, kDoor}, std::nullopt, "", State::Running, "", {"cam-1"}},
                      SetUpCase{{kDesk, kDoor}, "cam-2", "", State::Running, "", {"cam-2"}},
                      SetUpCase{{kDesk, kDoor}, "CAM-2", "", State::Message, "No camera found", {}},
                      SetUpCase{{}, std::nullopt, "", State::Message, "No camera found", {}},
                      SetUpCase{{kDesk},
                                "cam-1",
                                "the device is busy",
                                State::Message,
                                "Error: the device is busy",
                                {}}));

TEST_F(CameraPreviewTest, OnlyAnotherDeviceIdStartsAgain) {
    CameraPreviewSession session(
        setup({kDesk, kDoor}), [] {}, out);
    session.show(std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return session.state() == State::Running; }));
    session.show(std::nullopt);
    zuv::testing::runLoopFor(std::chrono::milliseconds(100));
    EXPECT_EQ(opened(), std::vector<std::string>{"cam-1"}) << "the same id: no restart";

    session.show("cam-2");
    ASSERT_TRUE(waitUntil([&] { return opened().size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return session.state() == State::Running; }));
    EXPECT_EQ(opened(), (std::vector<std::string>{"cam-1", "cam-2"}));
    EXPECT_EQ(fake->openSessions, 1) << "the first camera stopped";
}

TEST_F(CameraPreviewTest, AFailedSetUpIsNotRetriedForTheSameId) {
    CameraPreviewSession session(
        setup({kDesk}), [] {}, out);
    session.show("cam-2");
    EXPECT_EQ(session.message(), "No camera found");
    {
        const std::lock_guard lock(fake->mutex);
        fake->devices.push_back(kDoor);
    }
    session.show("cam-2");
    EXPECT_EQ(session.state(), State::Message);
    EXPECT_TRUE(opened().empty());
    session.show("cam-1");
    ASSERT_TRUE(waitUntil([&] { return session.state() == State::Running; }));
}

TEST_F(CameraPreviewTest, FramesFromTheCameraThreadFillTheView) {
    CameraPreviewSession session(
        setup({kDesk}), [this] { ++repaints; }, out);
    session.show(std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return session.state() == State::Running; }));
    // A wide frame: blue on its left half, yellow on its right.
    QImage frame(80, 40, QImage::Format_RGB32);
    frame.fill(Qt::blue);
    QPainter(&frame).fillRect(40, 0, 40, 40, Qt::yellow);
    std::thread camera([&] { FakeCaptureBackend::pushFrame(*fake, frame); });
    camera.join();
    ASSERT_TRUE(waitUntil([&] { return repaints > 0; }));

    QImage view(40, 40, QImage::Format_RGB32);
    view.fill(Qt::red);
    QPainter painter(&view);
    session.paint(painter, QRectF(0, 0, 40, 40));
    painter.end();
    EXPECT_EQ(view.pixelColor(5, 20), QColor(Qt::blue)) << "filled, the sides cropped";
    EXPECT_EQ(view.pixelColor(35, 20), QColor(Qt::yellow));
    EXPECT_EQ(view.pixelColor(0, 0), QColor(Qt::blue)) << "no band above or below";
    EXPECT_EQ(view.pixelColor(39, 39), QColor(Qt::yellow));
}

TEST_F(CameraPreviewTest, ThePreviewLivesAndStopsWithItsNode) {
    installCameraPreviewSetup(setup({kDesk, kDoor}));
    testing::Events events;
    kit::ViewHost host;
    host.resize(120, 90);
    auto tree = [&](const std::string& preview) {
        return testing::render(R"({"id":"root","type":"VStack","children":[)" + preview + "]}",
                               events);
    };
    host.render(tree(R"({"id":"cam","type":"CameraPreview"})"));
    ASSERT_TRUE(waitUntil([&] { return fake->openSessions == 1; }));
    host.render(tree(R"({"id":"cam","type":"CameraPreview"})"));
    host.render(tree(R"({"id":"cam","type":"CameraPreview","props":{"deviceId":"cam-2"}})"));
    ASSERT_TRUE(waitUntil([&] { return opened().size() == 2; }));
    EXPECT_EQ(opened(), (std::vector<std::string>{"cam-1", "cam-2"}));

    QImage frame(40, 30, QImage::Format_RGB32);
    frame.fill(Qt::green);
    FakeCaptureBackend::pushFrame(*fake, frame);
    zuv::testing::runLoopFor(std::chrono::milliseconds(50));
    const QImage shown = host.grabImage();
    const double scale = shown.width() / 120.0;
    EXPECT_EQ(shown.pixelColor(QPoint(60, 45) * scale), QColor(Qt::green));

    host.render(tree(R"({"id":"cam","type":"CameraPreview","props":{"deviceId":"gone"}})"));
    EXPECT_EQ(fake->openSessions, 0) << "the camera stops for the next set-up";
    QDir().mkpath("views-gallery");
    const QImage message = host.grabImage();
    EXPECT_TRUE(message.save("views-gallery/camera-preview-message.png"));
    EXPECT_LT(qGray(message.pixel(message.width() / 2, message.height() / 2)), 250)
        << "the message is drawn where the picture was";

    host.render(tree(R"({"id":"cam","type":"CameraPreview","props":{"deviceId":"cam-1"}})"));
    ASSERT_TRUE(waitUntil([&] { return fake->openSessions == 1; }));
    zuv::testing::runLoopFor(std::chrono::milliseconds(100));  // the preview takes it over
    host.render(tree(""));
    EXPECT_EQ(fake->openSessions, 0) << "the camera stops with its node";
    EXPECT_TRUE(events.empty());
}

// The answer as another user sees it; root passes every access check.
TEST_F(CameraPreviewTest, DeniedAccessShowsItsMessage) {
    ::chmod(dev.path().c_str(), 0755);
    ::chmod((dev.path() / "video0").c_str(), 0600);
    const auto check = [this] {
        CameraPreviewSession session(
            setup({kDesk}), [] {}, out);
        session.show(std::nullopt);
        return session.message() == "Camera access denied" &&
               out.str() == "\"[CameraPreview] Camera access denied\"\n" && opened().empty();
    };
    if (::geteuid() != 0) {
        EXPECT_TRUE(check());
        return;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::setresgid(kNobody, kNobody, kNobody) != 0 ||
            ::setresuid(kNobody, kNobody, kNobody) != 0) {
            ::_exit(2);
        }
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace zuv::ui
