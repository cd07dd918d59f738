#include "platform/system/CaptureDeviceAccess.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/ScratchDir.h"

namespace zuv::platform {
namespace {

using testing::ScratchDir;

constexpr uid_t kNobody = 65534;

// The answer as seen by another user; root passes every access check itself.
std::optional<DeviceAccess> accessAsNobody(const CaptureDeviceAccess& devices,
                                           CaptureDeviceKind kind) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setresgid(kNobody, kNobody, kNobody) != 0 ||
            ::setresuid(kNobody, kNobody, kNobody) != 0) {
            ::_exit(100);
        }
        ::_exit(static_cast<int>(devices.access(kind)));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 100) return std::nullopt;
    return static_cast<DeviceAccess>(WEXITSTATUS(status));
}

TEST(CaptureDeviceAccessTest, WithoutNodesNothingIsDetermined) {
    ScratchDir dev;
    dev.write("null", "");
    dev.write("videodev", "");      // not a camera node
    dev.write("snd/pcmC0D0p", "");  // playback, not capture
    dev.write("snd/controlC0", "");
    const CaptureDeviceAccess devices(dev.path());
    EXPECT_EQ(devices.access(CaptureDeviceKind::Camera), DeviceAccess::NoDevice);
    EXPECT_EQ(devices.access(CaptureDeviceKind::Microphone), DeviceAccess::NoDevice);
}

TEST(CaptureDeviceAccessTest, NodesWeMayOpenGrantAccess) {
    ScratchDir dev;
    ::chmod(dev.path().c_str(), 0755);
    const auto camera = dev.write("video0", "");
    const auto microphone = dev.write("snd/pcmC1D0c", "");
    ::chmod((dev.path() / "snd").c_str(), 0755);
    ::chmod(camera.c_str(), 0666);
    ::chmod(microphone.c_str(), 0666);
    const CaptureDeviceAccess devices(dev.path());
    EXPECT_EQ(devices.access(CaptureDeviceKind::Camera), DeviceAccess::Granted);
    EXPECT_EQ(devices.access(CaptureDeviceKind::Microphone), DeviceAccess::Granted);
}

TEST(CaptureDeviceAccessTest, NodesOfAnotherUserDenyAccess) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to look through another user's eyes";
    ScratchDir dev;
    ::chmod(dev.path().c_str(), 0755);
    ::chmod(dev.write("video0", "").c_str(), 0600);
    ::chmod(dev.write("video1", "").c_str(), 0644);  // readable is not enough
    ::chmod(dev.write("snd/pcmC0D0c", "").c_str(), 0600);
    ::chmod((dev.path() / "snd").c_str(), 0755);
    const CaptureDeviceAccess devices(dev.path());
    EXPECT_EQ(accessAsNobody(devices, CaptureDeviceKind::Camera), DeviceAccess::Denied);
    EXPECT_EQ(accessAsNobody(devices, CaptureDeviceKind::Microphone), DeviceAccess::Denied);

    ::chmod((dev.path() / "video1").c_str(), 0666);
    EXPECT_EQ(accessAsNobody(devices, CaptureDeviceKind::Camera), DeviceAccess::Granted);
}

}  // namespace
}  // namespace zuv::platform
