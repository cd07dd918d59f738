#include "ui/rendering/natives/web/engine/SafePage.h"

#include <algorithm>
#include <array>

#include <QWebEngineCertificateError>
#include <QWebEngineFullScreenRequest>

#include "ui/rendering/natives/web/engine/SafeProfile.h"

namespace zuv::ui::engine {

SafePage::SafePage(QObject* parent) : QWebEnginePage(&safeProfile(), parent) {
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
    connect(this, &QWebEnginePage::certificateError, this,
            [](QWebEngineCertificateError error) { error.rejectCertificate(); });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.accept(); });
}

bool SafePage::allowsScheme(const QString& scheme) {
    static const std::array<QString, 5> allowed{"http", "https", "file", "data", "about"};
    return std::find(allowed.begin(), allowed.end(), scheme.toLower()) != allowed.end();
}

bool SafePage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    return allowsScheme(url.scheme());
}

QWebEnginePage* SafePage::createWindow(WebWindowType) {
    return nullptr;
}

}  // namespace zuv::ui::engine
