#include "ui/rendering/builders/web/engine/SafePage.h"

#include <array>

#include <QWebEngineCertificateError>
#include <QWebEngineFullScreenRequest>

#include "ui/rendering/builders/web/engine/SafeProfile.h"

namespace zuv::ui::engine {

SafePage::SafePage(QObject* parent, std::function<void(const std::string&)> refused)
    : QWebEnginePage(&safeProfile(), parent), refused_(std::move(refused)) {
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

bool SafePage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    if (allowsScheme(url.scheme())) return true;
    if (isMainFrame && refused_) {
        refused_("unsupported URL: " + url.scheme().toStdString());
    }
    return false;
}

QWebEnginePage* SafePage::createWindow(WebWindowType) {
    return nullptr;
}

}  // namespace zuv::ui::engine
