#include "ui/rendering/builders/images/RemotePictures.h"

#include <cstdlib>

#include "ui/RerenderRequests.h"
#include "ui/rendering/BuildInputs.h"
#include "utils/Logger.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace zuv::ui {
namespace {

constexpr qint64 kDiskCacheBytes = 100 * 1024 * 1024;

std::filesystem::path userCacheDirectory() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') return cache;
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".cache";
    }
    return std::filesystem::temp_directory_path();
}

}  // namespace

class RemotePictures::Input final : public BuildInput {
  public:
    Input(const RemotePictures& pictures, std::string address, State state)
        : pictures_(&pictures),
          alive_(pictures.lifetime_),
          address_(std::move(address)),
          state_(std::move(state)) {}
    bool unchanged() const override {
        return !alive_.lock() || pictures_->answers(address_, state_);
    }

  private:
    const RemotePictures* pictures_;
    std::weak_ptr<int> alive_;
    std::string address_;
    State state_;
};

RemotePictures::RemotePictures(Settings settings, std::function<void()> onSettled)
    : settings_(std::move(settings)),
      onSettled_(std::move(onSettled)),
      network_(std::make_unique<QNetworkAccessManager>()) {
    auto* cache = new QNetworkDiskCache(network_.get());
    cache->setCacheDirectory(QString::fromStdString(settings_.diskCache.string()));
    cache->setMaximumCacheSize(kDiskCacheBytes);
    network_->setCache(cache);
    network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

RemotePictures::~RemotePictures() = default;

RemotePictures& RemotePictures::shared() {
    static RemotePictures pictures(
        [] {
            Settings settings;
            settings.diskCache = userCacheDirectory() / "zuv-images";
            return settings;
        }(),
        [] { requestRerender(); });
    return pictures;
}

RemotePictures::State RemotePictures::picture(const std::string& address) {
    State state = [&] {
        auto found = entries_.find(address);
        if (found != entries_.end() && answers(address, found->second.state)) {
            found->second.used = ++clock_;
            return found->second.state;
        }
        if (found != entries_.end()) heldBytes_ -= bytesOf(found->second.state.picture);
        entries_[address] = {State{}, {}, ++clock_};
        start(address);
        return entries_[address].state;
    }();
    noteBuildInput(std::make_shared<const Input>(*this, address, state));
    return state;
}

bool RemotePictures::answers(const std::string& address, const State& state) const {
    const auto found = entries_.find(address);
    if (found == entries_.end()) return false;
    const Entry& entry = found->second;
    if (entry.state.phase != state.phase || entry.state.picture != state.picture) return false;
    if (entry.state.phase != Phase::Failed) return true;
    return !entry.retry &&
           std::chrono::steady_clock::now() - entry.settledAt < settings_.retryAfter;
}

void RemotePictures::retryFailures() {
    for (auto& [address, entry] : entries_) {
        if (entry.state.phase == Phase::Failed) entry.retry = true;
    }
}

void RemotePictures::start(const std::string& address) {
    const QUrl url(QString::fromStdString(address));
    const QString scheme = url.scheme().toLower();
    if (scheme != "http" && scheme != "https") {
        // Other schemes would reach local files and devices past the file rules.
        QMetaObject::invokeMethod(
            network_.get(),
            [this, address] {
                settle(address, {nullptr, "only http and https are fetched"});
            },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(int(settings_.timeout.count()));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    QNetworkReply* reply = network_->get(request);
    const auto cap = qint64(settings_.limits.maxBytes);
    auto oversize = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, oversize, cap](qint64 received, qint64 total) {
                         if (received <= cap && total <= cap) return;
                         *oversize = true;
                         reply->abort();
                     });
    QObject::connect(
        reply, &QNetworkReply::finished, network_.get(), [this, reply, oversize, address] {
            reply->deleteLater();
            if (*oversize) {
                settle(address,
                       {nullptr, "larger than the size cap of " +
                                     std::to_string(settings_.limits.maxBytes) + " bytes"});
            } else if (reply->error() != QNetworkReply::NoError) {
                settle(address, {nullptr, reply->errorString().toStdString()});
            } else {
                settle(address, decodePicture(reply->readAll(), settings_.limits));
            }
        });
}

void RemotePictures::settle(const std::string& address, PictureResult result) {
    auto found = entries_.find(address);
    if (found == entries_.end()) return;
    Entry& entry = found->second;
    entry.settledAt = std::chrono::steady_clock::now();
    if (result.picture) {
        heldBytes_ += bytesOf(result.picture);
        entry.state = {Phase::Loaded, std::move(result.picture)};
    } else {
        entry.state = {Phase::Failed, nullptr};
        Logger::shared().warn("[Image] Failed to load " + address + ": " + result.failure);
    }
    forgetOldest(address);
    if (onSettled_) onSettled_();
}

void RemotePictures::forgetOldest(const std::string& kept) {
    while (entries_.size() > settings_.capacity || heldBytes_ > settings_.budgetBytes) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.state.phase == Phase::Loading || it->first == kept) continue;
            if (oldest == entries_.end() || it->second.used < oldest->second.used) oldest = it;
        }
        if (oldest == entries_.end()) return;
        heldBytes_ -= bytesOf(oldest->second.state.picture);
        entries_.erase(oldest);
    }
}

}  // namespace zuv::ui
