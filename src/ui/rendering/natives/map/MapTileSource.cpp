#include "ui/rendering/natives/map/MapTileSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <algorithm>

namespace zuv::ui::map {
namespace {

QString environment(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

QUrl urlOf(const QString& pattern, const TileKey& key) {
    QString url = pattern;
    url.replace("{z}", QString::number(key.z))
        .replace("{x}", QString::number(key.x))
        .replace("{y}", QString::number(key.y));
    return QUrl(url);
}

}  // namespace

MapTileSource::Config MapTileSource::configFromEnvironment() {
    Config config;
    config.standardUrl =
        environment("ZUV_MAP_TILE_URL", "https://tile.openstreetmap.org/{z}/{x}/{y}.png");
    config.imageryUrl = qEnvironmentVariable("ZUV_MAP_IMAGERY_URL");
    config.attribution =
        environment("ZUV_MAP_ATTRIBUTION", QString::fromUtf8("\u00a9 OpenStreetMap contributors"));
    config.cacheDirectory = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                            "/zuv-runtime/map-tiles";
    return config;
}

MapTileSource& MapTileSource::shared() {
    static MapTileSource* source = new MapTileSource(configFromEnvironment());
    return *source;
}

MapTileSource::MapTileSource(Config config) : config_(std::move(config)) {}

MapTileSource::~MapTileSource() = default;

QNetworkAccessManager& MapTileSource::network() {
    if (!network_) {
        // Owned by the application, so its transfers end before the application does.
        network_ = new QNetworkAccessManager(QCoreApplication::instance());
        if (!config_.cacheDirectory.isEmpty() && QDir().mkpath(config_.cacheDirectory)) {
            auto* cache = new QNetworkDiskCache(network_);
            cache->setCacheDirectory(config_.cacheDirectory);
            cache->setMaximumCacheSize(config_.cacheBytes);
            network_->setCache(cache);
        }
    }
    return *network_;
}

void MapTileSource::followEnvironment() {
    const Config now = configFromEnvironment();
    if (now.standardUrl == config_.standardUrl && now.imageryUrl == config_.imageryUrl &&
        now.attribution == config_.attribution) {
        return;
    }
    config_.standardUrl = now.standardUrl;
    config_.imageryUrl = now.imageryUrl;
    config_.attribution = now.attribution;
    decoded_.clear();
    failed_.clear();
    queue_.clear();
}

const QImage* MapTileSource::tile(const TileKey& key) const {
    return decoded_.object(key);
}

void MapTileSource::want(const std::vector<TileKey>& keys) {
    queue_.clear();
    for (const TileKey& key : keys) {
        if (!decoded_.contains(key) && !inFlight_.contains(key) && !failed_.contains(key)) {
            queue_.push_back(key);
        }
    }
    pump();
}

std::shared_ptr<void> MapTileSource::onArrival(std::function<void()> callback) {
    auto held = std::make_shared<std::function<void()>>(std::move(callback));
    listeners_.push_back(held);
    return held;
}

void MapTileSource::pump() {
    while (!queue_.empty() && int(inFlight_.size()) < config_.maxRequests) {
        const TileKey key = queue_.front();
        queue_.pop_front();
        const QUrl url = urlOf(key.imagery ? config_.imageryUrl : config_.standardUrl, key);
        if (url.scheme() != "http" && url.scheme() != "https") {
            failed_.insert(key);
            continue;
        }
        QNetworkRequest request(url);
        // Tile servers ask every client to name itself.
        request.setHeader(QNetworkRequest::UserAgentHeader, "zuv-runtime map tiles");
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::PreferCache);
        request.setTransferTimeout(15'000);
        inFlight_.insert(key);
        QNetworkReply* reply = network().get(request);
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, key] {
            reply->deleteLater();
            inFlight_.erase(key);
            QImage image;
            if (reply->error() == QNetworkReply::NoError) image.loadFromData(reply->readAll());
            if (image.isNull()) {
                failed_.insert(key);
            } else {
                arrived(key, std::move(image));
            }
            pump();
        });
    }
}

void MapTileSource::arrived(const TileKey& key, QImage image) {
    decoded_.insert(key, new QImage(std::move(image)));
    std::erase_if(listeners_, [](const auto& listener) { return listener.expired(); });
    for (const auto& weak : std::vector(listeners_)) {
        if (const auto listener = weak.lock()) (*listener)();
    }
}

}  // namespace zuv::ui::map
