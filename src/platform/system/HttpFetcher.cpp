#include "platform/system/HttpFetcher.h"

#include <memory>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace zuv::platform {
namespace {

QNetworkAccessManager& network() {
    static auto* manager = new QNetworkAccessManager();  // lives as long as the process
    return *manager;
}

}  // namespace

std::optional<std::string> lastPathComponentOf(std::string_view address) {
    const QUrl url(QString::fromUtf8(address.data(), qsizetype(address.size())), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    return url.fileName().toStdString();
}

void fetch(const std::string& address, FetchLimits limits, std::function<void(FetchResult)> done) {
    QNetworkRequest request{QUrl(QString::fromStdString(address))};
    request.setTransferTimeout(int(limits.timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network().get(request);
    auto answer = std::make_shared<std::function<void(FetchResult)>>(std::move(done));
    auto oversize = std::make_shared<bool>(false);
    const auto cap = qint64(limits.maxBytes);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, oversize, cap](qint64 received, qint64 total) {
                         if (received <= cap && total <= cap) return;
                         *oversize = true;
                         reply->abort();
                     });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, answer, oversize] {
        reply->deleteLater();
        if (*oversize) {
            (*answer)({std::nullopt, "the download is larger than the size cap"});
        } else if (reply->error() != QNetworkReply::NoError) {
            (*answer)({std::nullopt, reply->errorString().toStdString()});
        } else {
            (*answer)({reply->readAll().toStdString(), {}});
        }
    });
}

}  // namespace zuv::platform
