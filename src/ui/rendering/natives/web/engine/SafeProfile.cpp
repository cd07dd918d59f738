#include "ui/rendering/natives/web/engine/SafeProfile.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace zuv::ui::engine {

QWebEngineProfile& safeProfile() {
    static QWebEngineProfile* const profile = [] {
        QWebEngineProfile* made = QWebEngineProfile::defaultProfile();
        QObject::connect(made, &QWebEngineProfile::downloadRequested, made,
                         [](QWebEngineDownloadRequest* download) { download->cancel(); });
        QWebEngineSettings* settings = made->settings();
        settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
        return made;
    }();
    return *profile;
}

}  // namespace zuv::ui::engine
