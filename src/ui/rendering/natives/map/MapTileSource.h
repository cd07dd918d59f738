#pragma once

// Raster map tiles from an XYZ tile server: the URL template and attribution
// come from the environment (OpenStreetMap's standard tiles by default),
// responses are kept in a size-capped disk cache, decoded tiles in memory,
// and only a few requests run at once, newest wishes first. Main thread only;
// nothing touches the network before the first map asks for a tile.

#include <QCache>
#include <QHashFunctions>
#include <QImage>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class QNetworkAccessManager;

namespace zuv::ui::map {

struct TileKey {
    int z = 0;
    int x = 0;
    int y = 0;
    bool imagery = false;
    auto operator<=>(const TileKey&) const = default;
};

inline size_t qHash(const TileKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.z, key.x, key.y, key.imagery);
}

class MapTileSource {
  public:
    struct Config {
        QString standardUrl;  // with {z}, {x} and {y}
        QString imageryUrl;   // empty: no imagery source
        QString attribution;
        QString cacheDirectory;
        qint64 cacheBytes = 64 << 20;
        int maxRequests = 4;
    };
    // ZUV_MAP_TILE_URL, ZUV_MAP_IMAGERY_URL, ZUV_MAP_ATTRIBUTION, and the
    // cache under the user's cache folder.
    static Config configFromEnvironment();
    static MapTileSource& shared();

    explicit MapTileSource(Config config);
    ~MapTileSource();

    const Config& config() const { return config_; }
    bool hasImagery() const { return !config_.imageryUrl.isEmpty(); }

    // Takes the sources the environment names now; tiles of other sources go.
    void followEnvironment();

    // The tile when it is decoded and at hand, else null.
    const QImage* tile(const TileKey& key) const;
    // The tiles a paint lacks, most wanted first; wishes of earlier paints not
    // yet asked for are dropped. Tiles that failed are not asked for again.
    void want(const std::vector<TileKey>& keys);
    // Called after each tile that arrives, until the token is dropped.
    [[nodiscard]] std::shared_ptr<void> onArrival(std::function<void()> callback);

  private:
    void pump();
    void arrived(const TileKey& key, QImage image);
    QNetworkAccessManager& network();

    Config config_;
    QNetworkAccessManager* network_ = nullptr;
    QCache<TileKey, QImage> decoded_{512};
    std::deque<TileKey> queue_;
    std::set<TileKey> inFlight_;
    std::set<TileKey> failed_;
    std::vector<std::weak_ptr<std::function<void()>>> listeners_;
};

}  // namespace zuv::ui::map
