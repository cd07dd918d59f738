#pragma once

// A D-Bus daemon of the test's own in a temporary folder: nothing on it but
// what the test starts (no activation, no desktop services). Mock services
// run on it through python3-dbusmock.
//
//   PrivateBus bus;
//   auto logind = bus.startMock("logind");
//   ASSERT_TRUE(bus.waitForName("org.freedesktop.login1"));
//   SleepInhibitor inhibitor(bus.connection(), "test");

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include "support/PythonRunner.h"
#include "support/QtCoreApp.h"
#include "support/SpawnedProcess.h"

namespace zuv::testing {

class PrivateBus {
  public:
    PrivateBus() {
        ensureQtApplication();
        static std::atomic<int> count{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("zuv-bus-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        std::filesystem::create_directories(dir_);
        const auto config = dir_ / "bus.conf";
        std::ofstream(config)
            << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\""
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:dir="
            << dir_.string()
            << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
               "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
               "<allow own=\"*\"/></policy></busconfig>\n";
        daemon_ = std::make_unique<SpawnedProcess>(
            std::vector<std::string>{"dbus-daemon", "--config-file=" + config.string(), "--nofork",
                                     "--print-address=1"},
            std::vector<std::string>{}, SpawnedProcess::Output::Captured);
        address_ = daemon_->readLine();
        connectionName_ = QString::fromStdString("zuv-test-bus-" + std::to_string(count));
    }

    ~PrivateBus() {
        mocks_.clear();
        QDBusConnection::disconnectFromBus(connectionName_);
        daemon_.reset();
        std::error_code error;
        std::filesystem::remove_all(dir_, error);
    }

    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    [[nodiscard]] bool isRunning() const { return !address_.empty(); }
    [[nodiscard]] const std::string& address() const { return address_; }
    [[nodiscard]] const std::filesystem::path& folder() const { return dir_; }

    // The environment entries that point a child's two standard buses here.
    [[nodiscard]] std::vector<std::string> busEnvironment() const {
        return {"DBUS_SESSION_BUS_ADDRESS=" + address_, "DBUS_SYSTEM_BUS_ADDRESS=" + address_};
    }

    [[nodiscard]] QDBusConnection connection() const {
        return QDBusConnection::connectToBus(QString::fromStdString(address_), connectionName_);
    }

    // Starts a python3-dbusmock template on this bus; it runs until the bus goes.
    void startMock(const std::string& templateName, const std::string& parametersJson = "{}") {
        mocks_.push_back(std::make_unique<SpawnedProcess>(
            std::vector<std::string>{pythonPath(), "-m", "dbusmock", "--template", templateName,
                                     "-p", parametersJson},
            busEnvironment()));
    }

    // Waits (a generous while: helpers start slowly on a loaded machine) for
    // someone to own `name`.
    [[nodiscard]] bool waitForName(const QString& name) const {
        const auto bus = connection();
        for (int attempt = 0; attempt < 600; ++attempt) {
            if (bus.interface() && bus.interface()->isServiceRegistered(name).value()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<SpawnedProcess> daemon_;
    std::string address_;
    QString connectionName_;
    std::vector<std::unique_ptr<SpawnedProcess>> mocks_;
};

// Whether python3-dbusmock can run here.
inline bool hasDBusMock() {
    return pythonHasModule("dbusmock");
}

}  // namespace zuv::testing
