#include "ui/rendering/builders/web/WebEngineModule.h"

#include "utils/Logger.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace zuv::ui {
namespace {

// Beside the executable first (an installed runtime), then where the build
// put it. Never a path from the environment: the module runs as our code.
MakeWebPage loadEntry() {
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
