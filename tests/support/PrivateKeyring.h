#pragma once

// A gnome-keyring daemon, unlocked, on a private bus that becomes this test
// process's session bus. libsecret keeps the first session bus it meets for
// the life of the process, so there is one keyring per test program; the
// first test that asks starts it.
//
//   if (!sharedKeyring().isReady()) GTEST_SKIP() << "no keyring daemon";

#include <cstdlib>
#include <memory>

#include "support/PrivateBus.h"

namespace zuv::testing {

class PrivateKeyring {
  public:
    PrivateKeyring() {
        if (!bus_.isRunning()) return;
        const std::string home = bus_.folder().string();
        std::vector<std::string> environment = bus_.busEnvironment();
        environment.insert(environment.end(), {"HOME=" + home, "XDG_DATA_HOME=" + home + "/data",
                                               "XDG_RUNTIME_DIR=" + home});
        daemon_ = std::make_unique<SpawnedProcess>(
            std::vector<std::string>{"gnome-keyring-daemon", "--foreground", "--unlock",
                                     "--components=secrets"},
            environment, SpawnedProcess::Output::Discarded, "keyring-test-password");
        ready_ = daemon_->started() && bus_.waitForName(QStringLiteral("org.freedesktop.secrets"));
        if (ready_) ::setenv("DBUS_SESSION_BUS_ADDRESS", bus_.address().c_str(), 1);
    }

    [[nodiscard]] bool isReady() const { return ready_; }

  private:
    PrivateBus bus_;
    std::unique_ptr<SpawnedProcess> daemon_;  // ends before the bus it sits on
    bool ready_ = false;
};

inline PrivateKeyring& sharedKeyring() {
    static PrivateKeyring keyring;
    return keyring;
}

}  // namespace zuv::testing
