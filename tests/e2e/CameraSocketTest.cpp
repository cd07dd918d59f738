// The camera service behind the runtime's real dispatch and socket, on a fake
// capture backend.

#include <gtest/gtest.h>

#include "ServiceRuntimeFixture.h"
#include "platform/dispatch/ManualMainQueue.h"
#include "support/InProcessRuntime.h"
#include "support/ServiceExchange.h"
// Qt last
#include "app/services/CameraService.h"
#include "support/FakeCaptureBackend.h"

#include <QBuffer>
#include <QImage>

namespace zuv::testing {
namespace {

using nlohmann::json;
using platform::CapturePosition;
using Keys = std::set<std::string>;

class CameraSocketTest : public ::testing::Test {
  protected:
    // The camera's answers come through a main queue of its own here; the
    // runtime's senders may be called from any thread.
    CameraSocketTest()
        : answering_([this] {
              while (!stopping_) cameraMain_.runWhenPosted(std::chrono::milliseconds(20));
          }) {}
    ~CameraSocketTest() override {
        runtime.reset();
        camera.reset();
        stopping_ = true;
        answering_.join();
    }

    void start(std::vector<platform::CaptureDevice> devices) {
        state = std::make_shared<FakeCaptureBackend::State>();
        auto backend = std::make_unique<FakeCaptureBackend>(std::move(devices), state);
        runtime = std::make_unique<InProcessRuntime>([&](ServiceRouter& router) {
            camera = std::make_shared<CameraService>(std::move(backend), dev.path(), cameraMain_,
                                                     runtime_out.stream());
            router.setHandler("camera", [camera = camera](const auto& payload, const auto& send) {
                camera->handle(payload, send);
            });
        });
    }

    WireAnswer next() {
        const auto body = runtime->driver().readFrame();
        if (!body) {
            ADD_FAILURE() << "no answer";
            return {};
        }
        return fromBody(*body);
    }

    platform::ManualMainQueue cameraMain_;
    std::atomic<bool> stopping_ = false;
    std::thread answering_;
    ScratchDir dev;  // no video nodes: nothing to be denied
    CapturedOutput runtime_out;
    std::shared_ptr<FakeCaptureBackend::State> state;
    std::shared_ptr<CameraService> camera;
    std::unique_ptr<InProcessRuntime> runtime;
};

QImage decoded(const json& bytes) {
    const auto& data = bytes.get_binary();
    return QImage::fromData(data.data(), int(data.size()));
}

TEST_F(CameraSocketTest, ListsDevicesAndTakesPhotos) {
    start({{"cam-front", "Face", CapturePosition::Front},
           {"usb-1", "USB cam", CapturePosition::Unspecified}});
    auto& driver = runtime->driver();
    expectServiceAnswer(
        ask(driver, serviceMessage("camera", "listDevices", "list")), "camera", "list",
        json::object({{"devices", json::array({json::object({{"id", "cam-front"},
                                                             {"name", "Face"},
                                                             {"position", "front"},
                                                             {"isBuiltIn", true}}),
                                               json::object({{"id", "usb-1"},
                                                             {"name", "USB cam"},
                                                             {"position", "external"},
                                                             {"isBuiltIn", false}})})}}));

    struct Case {
        std::string format;
        const char* decodedFormat;
    };
    for (const Case& c : {Case{"png", "png"}, Case{"PNG", "jpeg"}, Case{"jpeg", "jpeg"}}) {
        SCOPED_TRACE(c.format);
        const auto photo =
            ask(driver, serviceMessage("camera", "capturePhoto", "photo-" + c.format,
                                       Mp::map({{"format", c.format}, {"deviceId", "usb-1"}})));
        ASSERT_TRUE(photo.map.is_object());
        EXPECT_EQ(photo.map.value("requestId", ""), "photo-" + c.format);
        EXPECT_EQ(photo.dataKeys(),
                  (Keys{"success", "imageData", "imageWidth", "imageHeight", "imageFormat"}));
        EXPECT_EQ(photo.data("imageFormat"), c.format);
        EXPECT_EQ(photo.data("imageWidth"), 64);
        EXPECT_EQ(photo.data("imageHeight"), 48);
        EXPECT_EQ(photo.dataKinds.at("imageData"), msgpack::type::BIN);
        const auto& bytes = photo.data("imageData").get_binary();
        const bool isPng =
            bytes.size() > 4 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G';
        EXPECT_EQ(isPng, std::string(c.decodedFormat) == "png");
        EXPECT_EQ(decoded(photo.data("imageData")).size(), QSize(64, 48));
    }
    // A device that is not there is a failure, even with a default camera.
    expectServiceAnswer(ask(driver, serviceMessage("camera", "capturePhoto", "missing",
                                                   Mp::map({{"deviceId", "nope"}}))),
                        "camera", "missing", json::object({{"success", false}}));
    EXPECT_TRUE(runtime_out.waitFor("\"No camera device found\"\n"));
}

TEST_F(CameraSocketTest, StreamConfirmsThenSendsPacedFramesUntilStopped) {
    start({{"cam-1", "Desk", CapturePosition::Back}});
    auto& driver = runtime->driver();
    driver.sendFrame(
        serviceMessage("camera", "startStream", "stream-1", Mp::map({{"fps", 5}})).bytes());
    expectServiceAnswer(next(), "camera", "stream-1",
                        json::object({{"success", true}, {"isStreaming", true}}));

    QImage frame(32, 24, QImage::Format_RGB32);
    frame.fill(Qt::red);
    // Frames arrive far faster than 5 a second: about one in each 0.2 s passes.
    const auto begin = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - begin < std::chrono::milliseconds(1100)) {
        FakeCaptureBackend::pushFrame(*state, frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    driver.sendFrame(serviceMessage("camera", "stopStream", "stop-1").bytes());
    int frames = 0;
    for (;;) {
        const auto answer = next();
        ASSERT_TRUE(answer.map.is_object());
        if (answer.map.value("requestId", "") == "stop-1") {
            EXPECT_EQ(answer.map.at("data"),
                      json::object({{"success", true}, {"isStreaming", false}}));
            break;
        }
        ++frames;
        EXPECT_EQ(answer.map.value("requestId", ""), "stream-1");
        EXPECT_EQ(answer.dataKeys(),
                  (Keys{"imageData", "imageWidth", "imageHeight", "imageFormat", "isStreamFrame"}));
        EXPECT_EQ(answer.data("imageFormat"), "jpeg");
        EXPECT_EQ(answer.data("isStreamFrame"), true);
        EXPECT_EQ(decoded(answer.data("imageData")).size(), QSize(32, 24));
    }
    EXPECT_GE(frames, 4);
    EXPECT_LE(frames, 7);
    // Stopped: the camera is closed and later frames go nowhere.
    EXPECT_EQ(state->openSessions, 0);
    FakeCaptureBackend::pushFrame(*state, frame);
    driver.sendFrame(serviceMessage("camera", "Unknown", "u").bytes());
    EXPECT_EQ(
        ask(driver, serviceMessage("camera", "listDevices", "after")).map.value("requestId", ""),
        "after");
    EXPECT_TRUE(runtime_out.waitFor("\"Unknown camera action:\" \"Unknown\"\n"));
}

TEST_F(CameraSocketTest, ARateOfZeroOrBelowSendsNoFramesAndAHighRateIsHonoured) {
    start({{"cam-1", "Desk", CapturePosition::Back}});
    auto& driver = runtime->driver();
    QImage frame(8, 6, QImage::Format_RGB32);
    frame.fill(Qt::blue);
    for (const std::int64_t fps : {0, -5}) {
        SCOPED_TRACE(fps);
        driver.sendFrame(
            serviceMessage("camera", "startStream", "quiet", Mp::map({{"fps", fps}})).bytes());
        expectServiceAnswer(next(), "camera", "quiet",
                            json::object({{"success", true}, {"isStreaming", true}}));
        FakeCaptureBackend::pushFrame(*state, frame);
        // The stop queues behind the frame: its answer comes first only when no frame was sent.
        driver.sendFrame(serviceMessage("camera", "stopStream", "stop").bytes());
        expectServiceAnswer(next(), "camera", "stop",
                            json::object({{"success", true}, {"isStreaming", false}}));
    }

    // 1000 a second: frames 2 ms apart all pass (60 a second would drop them).
    driver.sendFrame(
        serviceMessage("camera", "startStream", "fast", Mp::map({{"fps", 1000}})).bytes());
    expectServiceAnswer(next(), "camera", "fast",
                        json::object({{"success", true}, {"isStreaming", true}}));
    for (int sent = 0; sent < 5; ++sent) {
        FakeCaptureBackend::pushFrame(*state, frame);
        const auto answer = next();
        EXPECT_EQ(answer.map.value("requestId", ""), "fast");
        EXPECT_EQ(answer.data("isStreamFrame"), true);
        // Answered means accepted: the next frame comes at least 2 ms later.
        const auto apart = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
        while (std::chrono::steady_clock::now() < apart) std::this_thread::yield();
    }
}

TEST_F(CameraSocketTest, AStreamWhoseDriverWentAwayClosesTheCamera) {
    start({{"cam-1", "Desk", CapturePosition::Back}});
    expectServiceAnswer(ask(runtime->driver(), serviceMessage("camera", "startStream", "s")),
                        "camera", "s", json::object({{"success", true}, {"isStreaming", true}}));
    ASSERT_EQ(state->openSessions, 1);
    camera->handleDriverDisconnected();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (state->openSessions != 0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(state->openSessions, 0);
}

TEST_F(CameraSocketTest, WithoutCamerasTheListIsEmptyAndStreamsFail) {
    start({});
    auto& driver = runtime->driver();
    expectServiceAnswer(ask(driver, serviceMessage("camera", "listDevices", "l")), "camera", "l",
                        json::object({{"devices", json::array()}}));
    expectServiceAnswer(ask(driver, serviceMessage("camera", "startStream", "s")), "camera", "s",
                        json::object({{"success", false}, {"isStreaming", false}}));
}

class CameraBinaryTest : public ServiceRuntimeFixture {};

// The binary's own QtMultimedia backend answers with what this machine has.
TEST_F(CameraBinaryTest, TheRealBackendListsThisMachinesCameras) {
    launch();
    const auto list = ask(*driver, serviceMessage("camera", "listDevices", "real"));
    ASSERT_TRUE(list.map.is_object());
    EXPECT_EQ(list.dataKeys(), Keys{"devices"});
    ASSERT_TRUE(list.data("devices").is_array());
    if (!list.data("devices").empty()) return;
    expectServiceAnswer(ask(*driver, serviceMessage("camera", "capturePhoto", "none")), "camera",
                        "none", json::object({{"success", false}}));
    quit();
}

}  // namespace
}  // namespace zuv::testing
