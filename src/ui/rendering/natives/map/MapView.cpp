#include "ui/rendering/natives/map/MapView.h"

#include <cmath>
#include <optional>

#include "ui/rendering/natives/map/MapPainter.h"
#include "ui/rendering/natives/map/UserLocator.h"
#include "utils/DebugPrint.h"

namespace zuv::ui::map {
namespace {

using Phase = kit::NativePointer::Phase;

// Shared by the live map and the placer its descriptions carry: the camera
// starts when the map first learns its size.
struct MapState {
    MapContent content;
    std::optional<MapCamera> camera;

    MapCamera& cameraFor(QSizeF size) {
        if (!camera) {
            camera = MapCamera::showing(content.centre, content.span, size);
        } else if (camera->size() != size) {
            camera->resize(size);
        }
        return *camera;
    }
};

class AnnotationPlacer final : public kit::NativeChildPlacer {
  public:
    explicit AnnotationPlacer(std::weak_ptr<MapState> state) : state_(std::move(state)) {}

    QPointF origin(std::size_t index, QSizeF frame, QSizeF child) const override {
        const auto state = state_.lock();
        if (!state || index >= state->content.annotations.size()) return {};
        const auto& annotation = state->content.annotations[index];
        const QPointF at =
            state->cameraFor(frame).toView({annotation.latitude, annotation.longitude});
        const QPointF anchor = anchorPoint(annotation.anchor);
        return at - QPointF(anchor.x() * child.width(), anchor.y() * child.height());
    }

  private:
    std::weak_ptr<MapState> state_;
};

// Imagery is drawn only where a source for it is configured; once per run
// the map says it shows the standard tiles instead.
bool usesImagery(const MapStyle& style, const MapTileSource& tiles) {
    if (style.kind == MapStyleKind::Standard) return false;
    if (tiles.hasImagery()) return true;
    static bool told = false;
    if (!std::exchange(told, true)) {
        plainPrint("Map imagery is not configured (ZUV_MAP_IMAGERY_URL): showing the standard map");
    }
    return false;
}

class LiveMap final : public kit::LiveNative {
  public:
    explicit LiveMap(const kit::NativeLink& link)
        : link_(link),
          placer_(std::make_shared<AnnotationPlacer>(state_)),
          arrivals_(MapTileSource::shared().onArrival([repaint = link.repaint] { repaint(); })) {}

    void rendered(const kit::NativeModel& latest) override {
        // The camera stays where the user left it; everything else follows.
        state_->content = static_cast<const MapModel&>(latest).content();
        if (state_->content.controls.userLocation && !locatorChanges_) {
            // The bus is asked whether a location service is there; the
            // service itself only when the button is pressed.
            platform::GeoClueLocator& locator = userLocator();
            locatorChanges_ = locator.onChange([repaint = link_.repaint] { repaint(); });
            locator.probe();
        }
    }

    void paint(QPainter& painter, const QRectF& rect, const kit::Environment& env) const override {
        MapTileSource& tiles = MapTileSource::shared();
        tiles.followEnvironment();
        const MapCamera& camera = state_->cameraFor(rect.size());
        painter.save();
        painter.translate(rect.topLeft());
        const MapPaintState paintState{usesImagery(state_->content.style, tiles),
                                       locationAvailable()};
        const auto missing = paintMap(painter, camera, state_->content, tiles, paintState, env);
        painter.restore();
        tiles.want(missing);
    }

    std::shared_ptr<const kit::NativeChildPlacer> childPlacer() const override { return placer_; }

    bool pointer(const kit::NativePointer& event) override {
        if (!state_->camera) return false;
        MapCamera& camera = *state_->camera;
        const Gestures& allowed = state_->content.gestures;
        const MapControls& controls = state_->content.controls;
        switch (event.phase) {
            case Phase::Press:
                if (controls.compass && compassRect(camera.size()).contains(event.at)) {
                    camera.rotate(-camera.heading());
                    link_.relayout();
                    return true;
                }
                if (controls.userLocation &&
                    locationButtonRect(camera.size(), controls).contains(event.at)) {
                    if (locationAvailable()) centreOnUser();
                    return true;
                }
                last_ = event.at;
                return allowed.pan || allowed.rotate;
            case Phase::Move: {
                if (!last_) return false;
                const QPointF delta = event.at - *last_;
                last_ = event.at;
                // A drag with Control held turns the map where turning is allowed.
                if (allowed.rotate && event.modifiers.testFlag(Qt::ControlModifier)) {
                    camera.rotate(-delta.x() / 2);
                } else if (allowed.pan) {
                    camera.pan(delta);
                } else {
                    return true;
                }
                link_.relayout();
                return true;
            }
            case Phase::Release:
                last_.reset();
                return true;
            case Phase::Wheel:
                if (!allowed.zoom || event.wheelDelta.y() == 0) return false;
                camera.zoom(std::pow(2.0, event.wheelDelta.y() / 100), event.at);
                link_.relayout();
                return true;
            case Phase::Hover:
            case Phase::Leave:
                return false;
        }
        return false;
    }

  private:
    bool locationAvailable() const {
        return !locatorChanges_ ||
               userLocator().state() != platform::GeoClueLocator::State::Unavailable;
    }

    // A press while one is on its way waits for the same position.
    void centreOnUser() {
        locating_ = userLocator().locate([this](platform::GeoFix fix) {
            if (!state_->camera) return;
            state_->camera->centreOn({fix.latitude, fix.longitude});
            link_.relayout();
        });
    }

    kit::NativeLink link_;
    std::shared_ptr<MapState> state_ = std::make_shared<MapState>();
    std::shared_ptr<AnnotationPlacer> placer_;
    std::shared_ptr<void> arrivals_;
    std::shared_ptr<void> locatorChanges_;
    std::shared_ptr<void> locating_;  // dropped with the map, so no late fix reaches it
    std::optional<QPointF> last_;
};

}  // namespace

std::unique_ptr<kit::LiveNative> MapModel::makeLive(const kit::NativeLink& link) const {
    return std::make_unique<LiveMap>(link);
}

std::string MapModel::describe() const {
    return debugLine("map", content_.centre.latitude, content_.centre.longitude, content_.span,
                     content_.markers.size(), content_.annotations.size());
}

}  // namespace zuv::ui::map
