#pragma once

// A canvas node rendered through the offscreen host, read back as pixels in
// canvas coordinates.

#include <cmath>
#include <string>
#include <vector>

#include "ui/UiTestSupport.h"

#include "kit/host/ViewHost.h"

#include <QColor>
#include <QDir>
#include <QImage>

namespace zuv::ui::testing {

struct CanvasShot {
    QImage image;
    double scale = 1;  // image pixels per canvas point

    QColor at(double x, double y) const {
        return image.pixelColor(int(std::floor(x * scale)), int(std::floor(y * scale)));
    }
    // Saved under views-gallery/ for a look.
    void save(const std::string& name) const {
        QDir().mkpath("views-gallery");
        image.save(QString::fromStdString("views-gallery/" + name + ".png"));
    }
};

// A `width` × `height` canvas node holding the commands of `commandsJson` (a
// JSON list), with `extraProps` (JSON members) added to its properties.
inline ViewNode canvasNode(const std::string& commandsJson, int width = 100, int height = 100,
                           const std::string& extraProps = "") {
    return nodeFromJson(R"({"id":"c","type":"Canvas","props":{"canvasWidth":)" +
                        std::to_string(width) + ".0,\"canvasHeight\":" + std::to_string(height) +
                        ".0,\"commands\":" + commandsJson + extraProps + "}}");
}

// The node shown in a host of its canvas's size, white behind the canvas.
inline CanvasShot shootNode(const ViewNode& node, int width = 100, int height = 100) {
    Events events;
    kit::ViewHost host;
    host.resize(width, height);
    host.render(kit::zstack(
        {kit::color(kit::Color::white()), DynamicView(node, recordInto(events)).body()}));
    CanvasShot shot;
    shot.image = host.grabImage().convertToFormat(QImage::Format_ARGB32);
    shot.scale = shot.image.width() / double(width);
    return shot;
}

inline CanvasShot shootCanvas(const std::string& commandsJson, int width = 100, int height = 100,
                              const std::string& extraProps = "") {
    return shootNode(canvasNode(commandsJson, width, height, extraProps), width, height);
}

// Channels within `tolerance` of the expected 8-bit values.
inline ::testing::AssertionResult near(const QColor& actual, int r, int g, int b,
                                       int tolerance = 12) {
    const bool ok = std::abs(actual.red() - r) <= tolerance &&
                    std::abs(actual.green() - g) <= tolerance &&
                    std::abs(actual.blue() - b) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << actual.red() << ", " << actual.green() << ", " << actual.blue()
           << "), expected (" << r << ", " << g << ", " << b << ")";
}

// A pixel expected at a canvas point; 255, 255, 255 is the white behind.
struct Probe {
    double x, y;
    int r, g, b;
};

inline void expectProbes(const CanvasShot& shot, const std::vector<Probe>& probes,
                         const std::string& name) {
    for (const Probe& p : probes) {
        EXPECT_TRUE(near(shot.at(p.x, p.y), p.r, p.g, p.b)) << name << " at " << p.x << "," << p.y;
    }
}

}  // namespace zuv::ui::testing
