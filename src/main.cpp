// Process entry: the version option, else the application and its delegate.

#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/DesktopRuntimeHost.h"
#include "app/IdleMemoryReturn.h"
#include "app/core/AppDelegate.h"
#include "app/core/BundleLayout.h"
#include "platform/desktop/AlertPanel.h"
#include "platform/desktop/Clipboard.h"
#include "platform/qt/QtMainQueue.h"
#include "platform/qt/TerminationSignals.h"
#include "utils/DebugPrint.h"
#include "utils/Logger.h"

// Last: Qt's keyword macros (emit, slots) would clash with our headers.
#include <QApplication>

namespace {

// "--version" or "-v", exactly, anywhere among the arguments.
bool asksForVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) return true;
    }
    return false;
}

std::optional<std::string> socketSetting() {
    const char* value = std::getenv("ZUV_SOCKET");
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zuv;
    // Before the application object: works without a display.
    if (asksForVersion(argc, argv)) {
        plainPrint("zuv-runtime " + std::string(kRuntimeVersion));
        return 0;
    }

    // No Qt::AA_ShareOpenGLContexts: it loads the GL stack at start-up, for
    // a runtime that paints with QPainter. Web pages composite in software.
    QApplication application(argc, argv);
    // A tray application lives on when its last window (popover, alert) closes.
    QApplication::setQuitOnLastWindowClosed(false);
    const IdleMemoryReturn memoryReturn;
    platform::quitEventLoopOnTerminationSignals();
    platform::QtMainQueue mainQueue;
    platform::MainQueue::install(&mainQueue);
    const auto alerts = platform::makeQtAlertPanel();
    const auto clipboard = platform::makeQtClipboard();

    AppPlatform appPlatform{
        .mainQueue = mainQueue,
        .terminate = [] { QCoreApplication::exit(0); },
        .runCriticalAlert =
            [&alerts](const CriticalAlert& alert) {
                alerts->runCritical({alert.messageText, alert.informativeText, alert.buttonTitle});
            },
        .executablePath = currentExecutablePath(),
        .socketSetting = socketSetting(),
        .clearLog = [] { clearLog(); },
        .returnFreeMemory = returnFreeMemory,
    };
    const auto delegate = std::make_shared<AppDelegate>(
        std::move(appPlatform), std::make_unique<DesktopRuntimeHost>(*clipboard));
    mainQueue.post([&delegate] { delegate->applicationDidFinishLaunching(); });
    QApplication::exec();
    delegate->applicationWillTerminate();
    platform::MainQueue::install(nullptr);
    return 0;
}
