#include "ui/rendering/natives/web/WebEngineModule.h"

#include "utils/Logger.h"

#include <cstring>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>

namespace zuv::ui {
namespace {

// The process starts without GL contexts shared for the engine (they would
// cost every run tens of megabytes), so pages composite in software; asked
// for up front, the engine does not try the GPU first.
void askForSoftwareCompositing() {
    constexpr char kVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
    const QByteArray flags = qgetenv(kVariable);
    if (flags.contains("--disable-gpu")) return;
    qputenv(kVariable, flags.isEmpty() ? QByteArray("--disable-gpu") : flags + " --disable-gpu");
}

// The engine's start-up report (on by default) reads the shared GL context's
// format and crashes when there is none; kept off whatever the logging rules say.
QLoggingCategory::CategoryFilter rulesBefore = nullptr;

void withoutEngineStartReport(QLoggingCategory* category) {
    if (rulesBefore != nullptr) rulesBefore(category);
    if (std::strcmp(category->categoryName(), "qt.webenginecontext") == 0) {
        category->setEnabled(QtInfoMsg, false);
    }
}

// Beside the executable first (an installed runtime), then where the build
// put it. Never a path from the environment: the module runs as our code.
MakeWebPage loadEntry() {
    askForSoftwareCompositing();
    rulesBefore = QLoggingCategory::installFilter(withoutEngineStartReport);
    const QString besideExecutable =
        QCoreApplication::applicationDirPath() + "/" + ZUV_WEBENGINE_MODULE_NAME;
    for (const QString& path : {besideExecutable, QString(ZUV_WEBENGINE_BUILD_PATH)}) {
        if (!QFileInfo(path).isFile()) continue;
        // Kept loaded for the rest of the process: its objects outlive any one page.
        auto* library = new QLibrary(path);
        if (auto entry = reinterpret_cast<MakeWebPage>(library->resolve(kMakeWebPageSymbol))) {
            return entry;
        }
        Logger::shared().error("Web engine module unusable: " +
                               library->errorString().toStdString());
        delete library;
    }
    Logger::shared().error("Web engine module not found; web views stay empty");
    return nullptr;
}

}  // namespace

std::unique_ptr<WebPage> makeWebPage(int loadTimeoutMs) {
    static const MakeWebPage entry = loadEntry();
    if (!entry) return nullptr;
    return std::unique_ptr<WebPage>(entry(loadTimeoutMs));
}

}  // namespace zuv::ui
