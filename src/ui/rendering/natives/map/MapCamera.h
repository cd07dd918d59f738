#pragma once

// A Web-Mercator camera: the centre in world coordinates (the whole world is
// the unit square, x eastward from 180°W, y southward from 85.05°N), a scale
// in pixels per world unit, and a heading. Pure geometry, no drawing.

#include <QPointF>
#include <QSizeF>

namespace zuv::ui::map {

struct GeoPoint {
    double latitude = 0;
    double longitude = 0;
};

class MapCamera {
  public:
    static constexpr double kTileSize = 256;
    static constexpr double kMaxLatitude = 85.0511287798066;
    static constexpr double kMinScale = kTileSize;              // the world in one tile
    static constexpr double kMaxScale = kTileSize * (1 << 20);  // street level and a bit

    // The camera that shows at least `span` degrees of latitude and of
    // longitude around `centre` in a view of `size`. A span that is not
    // positive and finite counts as 0.1 degrees.
    static MapCamera showing(GeoPoint centre, double span, QSizeF size);

    static QPointF world(GeoPoint point);
    static GeoPoint geo(QPointF world);

    GeoPoint centre() const { return geo(centre_); }
    double scale() const { return scale_; }
    double heading() const { return heading_; }  // degrees clockwise from north
    QSizeF size() const { return size_; }

    QPointF toView(GeoPoint point) const;
    QPointF worldToView(QPointF world) const;
    QPointF viewToWorld(QPointF view) const;
    GeoPoint toGeo(QPointF view) const { return geo(viewToWorld(view)); }
    // Ground metres one pixel covers at `latitude`.
    double metresPerPixel(double latitude) const;

    // The view grew or shrank: the centre stays.
    void resize(QSizeF size) { size_ = size; }
    // Moves the centre to `point`; scale and heading stay.
    void centreOn(GeoPoint point);
    // Drags the map by `delta` pixels.
    void pan(QPointF delta);
    // Zooms by `factor` keeping the world point under `anchor` in place.
    void zoom(double factor, QPointF anchor);
    void rotate(double degrees);

  private:
    QPointF centre_{0.5, 0.5};
    double scale_ = kMinScale;
    double heading_ = 0;
    QSizeF size_;
};

}  // namespace zuv::ui::map
