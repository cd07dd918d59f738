// A map of 1,000 markers and 100 polylines of 1,000 points, redrawn after a
// pan (projection, overlays, markers, controls), beside raw QPainter drawing
// the same lines and balloons at the same places.

#include <cstdio>
#include <random>

#include "QtBenchMain.h"
#include "ui/rendering/natives/map/MapPainter.h"

#include "kit/Environment.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace zuv::ui::map;

constexpr QSize kSize(800, 600);

struct Scene {
    Scene() {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> lat(-1, 1), lon(-1.5, 1.5);
        for (int i = 0; i < 1000; ++i) {
            zuv::view::MapMarkerData marker;
            marker.latitude = lat(random);
            marker.longitude = lon(random);
            content.markers.push_back(marker);
        }
        for (int l = 0; l < 100; ++l) {
            zuv::view::MapPolylineData line;
            double a = lat(random), o = lon(random);
            for (int p = 0; p < 1000; ++p) {
                a += (lat(random)) * 0.01;
                o += (lon(random)) * 0.01;
                line.coordinates.push_back({a, o});
            }
            content.polylines.push_back(std::move(line));
        }
        camera = MapCamera::showing({0, 0}, 3, QSizeF(kSize));
    }

    // What the raw baseline draws: the same pixels the map computes.
    void project() {
        lines.clear();
        for (const auto& line : content.polylines) {
            QPolygonF points;
            for (const auto& c : line.coordinates)
                points << camera.toView({c.latitude, c.longitude});
            lines.push_back(points);
        }
        pins.clear();
        for (const auto& m : content.markers)
            pins.push_back(camera.toView({m.latitude, m.longitude}));
    }

    MapContent content;
    MapCamera camera;
    MapTileSource tiles{MapTileSource::Config{}};
    zuv::kit::Environment env;
    QImage target{kSize, QImage::Format_ARGB32_Premultiplied};
    std::vector<QPolygonF> lines;
    std::vector<QPointF> pins;
};

Scene& scene() {
    static Scene shared;
    return shared;
}

void BM_MapAfterPan(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        s.camera.pan({1, 0});
        QPainter painter(&s.target);
        benchmark::DoNotOptimize(paintMap(painter, s.camera, s.content, s.tiles, {}, s.env));
    }
}

void BM_RawPainter(benchmark::State& state) {
    Scene& s = scene();
    s.project();
    for (auto _ : state) {
        QPainter painter(&s.target);
        painter.fillRect(s.target.rect(), QColor(242, 239, 233));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::blue, 2));
        for (const QPolygonF& line : s.lines) painter.drawPolyline(line);
        for (const QPointF& at : s.pins) {
            QPainterPath balloon;
            balloon.addEllipse(at - QPointF(0, 20), 12, 12);
            balloon.moveTo(at + QPointF(-7, -12));
            balloon.lineTo(at);
            balloon.lineTo(at + QPointF(7, -12));
            painter.setPen(QPen(Qt::white, 1.5));
            painter.setBrush(Qt::red);
            painter.drawPath(balloon);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawEllipse(at - QPointF(0, 20), 4, 4);
        }
    }
}

BENCHMARK(BM_MapAfterPan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPainter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runQtBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        std::printf("RATIO map.redrawAfterPan %.2f 3.0\n",
                    reporter.ratio("BM_MapAfterPan", "BM_RawPainter"));
    });
}
