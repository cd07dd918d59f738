// The map in the live host: ground, overlays and markers where the camera
// puts them, annotation views placed at their anchors and still clickable,
// the camera kept across renders and moved only by the allowed gestures, and
// tiles from a tile server on 127.0.0.1.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "support/RuntimeProcess.h"
#include "support/ScratchDir.h"
#include "ui/UiTestSupport.h"
#include "ui/rendering/builders/map/MapCamera.h"

#include "platform/views/host/ViewHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace zuv::ui {
namespace {

using testing::Events;

constexpr QColor kGround{242, 239, 233};

bool near(QColor a, QColor b, int tolerance = 12) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

class MapView : public ::testing::Test {
  protected:
    MapView() { host.resize(300, 200); }

    void show(const std::string& props, const std::string& extra = "") {
        host.render(
            testing::render(R"({"id":"map","type":"Map","props":)" + props + extra + "}", events));
    }
    // Where the map's first camera puts a coordinate (the map fills the host).
    static QPointF at(double latitude, double longitude, double span = 1) {
        return map::MapCamera::showing({0, 0}, span, {300, 200}).toView({latitude, longitude});
    }
    QRectF frameOf(const std::string& id) { return host.frameOf(id).value_or(QRectF()); }

    platform::views::ViewHost host;
    Events events;
};

TEST_F(MapView, AnEmptyMapIsPlainGroundWhenNoTilesArrive) {
    show("{}");
    const QImage image = host.grabImage();
    EXPECT_TRUE(near(image.pixelColor(150, 100), kGround))
        << image.pixelColor(150, 100).name().toStdString();
}

TEST_F(MapView, OverlaysAndMarkersDrawWhereTheCameraPutsThem) {
    show(R"({"latitude":0.0,"longitude":0.0,"zoom":1.0,
        "circles":[{"latitude":0.0,"longitude":0.0,"radius":20000.0}],
        "polylines":[{"coordinates":[{"latitude":-0.3,"longitude":-0.3},
                                     {"latitude":0.3,"longitude":-0.3}],"stroke":"green","strokeWidth":4.0}],
        "polygons":[{"coordinates":[{"latitude":-0.4,"longitude":0.25},{"latitude":-0.4,"longitude":0.45},
                                    {"latitude":-0.2,"longitude":0.35}],"fill":"orange"}],
        "markers":[{"latitude":0.3,"longitude":0.3}],
        "mapSettings":{"showsCompass":true,"showsScale":true}})");
    const QImage image = host.grabImage();
    image.save(QString::fromStdString(::testing::TempDir() + "map-overlays.png"));
    // The circle: blue at 0.2 over the ground, outlined in blue.
    const QColor circle = image.pixelColor(at(0, 0).toPoint());
    EXPECT_LT(circle.red(), kGround.red() - 20);
    EXPECT_GT(circle.blue(), circle.red());
    const QColor line = image.pixelColor(at(0, -0.3).toPoint());
    EXPECT_GT(line.green(), line.red() + 40);
    const QPointF triangle = (at(-0.4, 0.25) + at(-0.4, 0.45) + at(-0.2, 0.35)) / 3;
    EXPECT_GT(image.pixelColor(triangle.toPoint()).red(), 200);
    // The default marker is a red balloon above its point.
    const QColor balloon = image.pixelColor((at(0.3, 0.3) - QPointF(8, 20)).toPoint());
    EXPECT_GT(balloon.red(), 200);
    EXPECT_LT(balloon.green(), 100);
}

constexpr const char* kAnnotated = R"({"latitude":0.0,"longitude":0.0,"zoom":1.0,
    "annotations":[{"latitude":0.2,"longitude":-0.2,
                    "content":{"id":"pin","type":"Rectangle","props":{"onClick":true},
                               "modifiers":[{"type":"frame","args":{"width":20.0,"height":10.0}}]}},
                   {"latitude":0.0,"longitude":0.0,"anchor":"TOP"}]})";

TEST_F(MapView, AnnotationsHangFromTheirAnchorsAndReportTheirOwnEvents) {
    show(kAnnotated);
    const QRectF pin = frameOf("pin");
    const QPointF point = at(0.2, -0.2);
    EXPECT_NEAR(pin.center().x(), point.x(), 0.5);
    EXPECT_NEAR(pin.bottom(), point.y(), 0.5);
    EXPECT_EQ(pin.size(), QSizeF(20, 10));
    host.click(pin.center());
    EXPECT_EQ(events, (Events{"pin click"}));
}

TEST_F(MapView, DragsPanTheWheelZoomsAboutThePointerAndRendersKeepTheCamera) {
    show(kAnnotated);
    const QPointF before = frameOf("pin").center();
    host.drag({150, 150}, {180, 130}, 3);
    EXPECT_NEAR(frameOf("pin").center().x(), before.x() + 30, 0.5);
    EXPECT_NEAR(frameOf("pin").center().y(), before.y() - 20, 0.5);
    EXPECT_EQ(events, Events{});

    // Another centre in a later render does not move the camera.
    show(R"({"latitude":40.0,"longitude":40.0})", R"(,"children":[])");
    show(kAnnotated);
    EXPECT_NEAR(frameOf("pin").center().x(), before.x() + 30, 0.5);

    const QPointF pin = frameOf("pin").center();
    host.scroll(pin, {0, 100});
    EXPECT_NEAR(frameOf("pin").center().x(), pin.x(), 0.5);
    host.scroll({150, 100}, {0, 100});
    EXPECT_GT(std::abs(frameOf("pin").center().x() - pin.x()), 5);
}

TEST_F(MapView, OnlyTheAllowedGesturesMoveTheCamera) {
    show(kAnnotated, R"(,"children":[])");
    show(std::string(kAnnotated).insert(1, R"("mapSettings":{"interactionModes":["zoom"]},)"));
    const QPointF before = frameOf("pin").center();
    host.drag({150, 150}, {180, 130}, 3);
    EXPECT_EQ(frameOf("pin").center(), before);
}

// A tile server that answers every tile with one green PNG.
constexpr const char* kTileServer = R"(
import http.server, sys
png = open(sys.argv[1], 'rb').read()
class Tiles(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header('Content-Type', 'image/png')
        self.send_header('Content-Length', str(len(png)))
        self.end_headers()
        self.wfile.write(png)
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(('127.0.0.1', 0), Tiles)
print('port', server.server_address[1], flush=True)
server.serve_forever()
)";

TEST_F(MapView, TilesFromTheConfiguredServerFillTheGround) {
    zuv::testing::ScratchDir scratch;
    const auto script = scratch.path() / "tiles.py";
    std::ofstream(script) << kTileServer;
    QImage green(256, 256, QImage::Format_RGB32);
    green.fill(QColor(0, 160, 0));
    const auto png = scratch.path() / "tile.png";
    ASSERT_TRUE(green.save(QString::fromStdString(png.string())));
    zuv::testing::RuntimeProcess server("/usr/bin/python3", {script.string(), png.string()}, {});
    ASSERT_TRUE(server.waitForOutput("\n")) << server.errors();
    const std::string port = server.output().substr(5, server.output().find('\n') - 5);
    const QByteArray previous = qgetenv("ZUV_MAP_TILE_URL");
    qputenv("ZUV_MAP_TILE_URL", ("http://127.0.0.1:" + port + "/{z}/{x}/{y}.png").c_str());

    show(R"({"latitude":48.85,"longitude":2.35,"zoom":0.05})");
    QElapsedTimer waited;
    waited.start();
    QColor centre, corner;
    // Until every tile in sight is in, so no transfer outlives the test.
    while (waited.elapsed() < 10'000) {
        const QImage image = host.grabImage();
        centre = image.pixelColor(150, 100);
        corner = image.pixelColor(2, 2);
        if (near(centre, QColor(0, 160, 0)) && near(corner, QColor(0, 160, 0))) break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    qputenv("ZUV_MAP_TILE_URL", previous);
    EXPECT_TRUE(near(centre, QColor(0, 160, 0))) << centre.name().toStdString();
}

}  // namespace
}  // namespace zuv::ui
