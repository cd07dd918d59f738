// The map in the live host: ground, overlays and markers where the camera
// puts them, annotation views placed at their anchors and still clickable,
// the camera kept across renders and moved only by the allowed gestures, and
// tiles from a tile server on 127.0.0.1, and the user-location button
// against a location service standing in on a private bus.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "support/EventLoopWait.h"
#include "support/GeoClueStandIn.h"
#include "support/PrivateBus.h"
#include "support/RuntimeProcess.h"
#include "support/ScratchDir.h"
#include "ui/UiTestSupport.h"
#include "ui/rendering/natives/map/MapCamera.h"

#include "kit/host/ViewHost.h"

#include <QCoreApplication>
#include <QDBusMessage>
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

    kit::ViewHost host;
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

// Pixels of the button's glyph: the control tint, or grey when disabled.
struct GlyphPixels {
    int tinted = 0;
    int grey = 0;
};

GlyphPixels glyphPixels(const QImage& image, const QRectF& box) {
    GlyphPixels pixels;
    for (int y = int(box.top()); y < int(box.bottom()); ++y) {
        for (int x = int(box.left()); x < int(box.right()); ++x) {
            const QColor c = image.pixelColor(x, y);
            pixels.tinted += c.blue() > 200 && c.red() < 100 ? 1 : 0;
            pixels.grey += near(c, QColor(170, 170, 170), 20) ? 1 : 0;
        }
    }
    return pixels;
}

// The whole story in one test: Qt connects to the system bus once per
// process, so the private bus takes its place before anything asks for it.
TEST_F(MapView, TheLocationButtonIsDisabledWithoutAServiceAndCentresOnTheUserWithOne) {
    zuv::testing::PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", QByteArray::fromStdString(bus.address()));
    const auto busId = [](const QDBusConnection& connection) {
        const QDBusMessage reply = connection.call(QDBusMessage::createMethodCall(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId"));
        return reply.arguments().value(0).toString();
    };
    if (busId(QDBusConnection::systemBus()) != busId(bus.connection())) {
        GTEST_SKIP() << "this process connected to the system bus before the test";
    }
    const QRectF button(300 - 48, 8, 40, 40);
    const std::string settings = R"({"showsUserLocation":true})";
    std::ostringstream lines;
    std::streambuf* before = std::cout.rdbuf(lines.rdbuf());

    // No location service: the button greys its glyph and presses do nothing.
    show(R"({"latitude":0.0,"longitude":0.0,"zoom":1.0,"mapSettings":)" + settings + "}");
    ASSERT_TRUE(
        zuv::testing::waitUntil([&] { return glyphPixels(host.grabImage(), button).grey > 20; }));
    EXPECT_EQ(glyphPixels(host.grabImage(), button).tinted, 0);
    host.grabImage().save(QString::fromStdString(::testing::TempDir() + "map-location-off.png"));
    host.click(button.center());
    zuv::testing::runLoopFor(std::chrono::milliseconds(100));
    std::cout.rdbuf(before);
    EXPECT_EQ(lines.str(),
              "User location is unavailable: no location service (org.freedesktop.GeoClue2) on "
              "the system bus\n");

    // With one, a new map finds it; a press centres the camera on the user.
    zuv::testing::ScratchDir scratch;
    zuv::testing::GeoClueStandIn service(scratch.path(), bus.address(), "answer", 48.8566, 2.3522);
    ASSERT_TRUE(service.waitUntilReady()) << service->errors();
    const std::string located = R"({"latitude":0.0,"longitude":0.0,"zoom":1.0,"mapSettings":)" +
                                settings + R"(,"annotations":[{"latitude":48.8566,
        "longitude":2.3522,"anchor":"center","content":{"id":"user","type":"Rectangle",
        "modifiers":[{"type":"frame","args":{"width":6.0,"height":6.0}}]}}]})";
    host.render(testing::render(R"({"id":"gap","type":"Text","props":{"content":"-"}})", events));
    show(located);
    ASSERT_TRUE(
        zuv::testing::waitUntil([&] { return glyphPixels(host.grabImage(), button).tinted > 20; }));
    const QImage shown = host.grabImage();
    shown.save(QString::fromStdString(::testing::TempDir() + "map-location.png"));
    EXPECT_FALSE(frameOf("user").intersects(QRectF(0, 0, 300, 200)));
    host.click(button.center());
    ASSERT_TRUE(zuv::testing::waitUntil([&] {
        return QLineF(frameOf("user").center(), QPointF(150, 100)).length() < 0.5;
    })) << "the user's mark is at "
        << frameOf("user").center().x() << ", " << frameOf("user").center().y();
    EXPECT_TRUE(service->waitForOutput("stop\n"));
    qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
}

}  // namespace
}  // namespace zuv::ui
