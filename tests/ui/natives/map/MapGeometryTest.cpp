// The map's pure parts: the Web-Mercator camera (projection, fitting a
// region, panning, zooming about a point) and the settings as the map reads
// them (gestures, style, controls, annotation anchors).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ui/rendering/natives/map/MapOptions.h"
// After the records: Qt's keywords clash with their reader.
#include "ui/rendering/natives/map/MapCamera.h"

namespace zuv::ui::map {
namespace {

TEST(MapCamera, ProjectsCoordinatesToTheWorldSquareAndBack) {
    const struct {
        GeoPoint geo;
        QPointF world;
    } cases[] = {
        {{0, 0}, {0.5, 0.5}},
        {{MapCamera::kMaxLatitude, -180}, {0, 0}},
        {{-MapCamera::kMaxLatitude, 180}, {1, 1}},
        {{0, 90}, {0.75, 0.5}},
        {{51.5, -0.125}, {0.49965, 0.33255}},
        // Beyond the poles the map stops at its edge; junk counts as 0.
        {{90, 0}, {0.5, 0}},
        {{NAN, INFINITY}, {0.5, 0.5}},
    };
    for (const auto& c : cases) {
        const QPointF world = MapCamera::world(c.geo);
        EXPECT_NEAR(world.x(), c.world.x(), 1e-5) << c.geo.latitude << "," << c.geo.longitude;
        EXPECT_NEAR(world.y(), c.world.y(), 1e-5) << c.geo.latitude << "," << c.geo.longitude;
    }
    const GeoPoint back = MapCamera::geo(MapCamera::world({48.8566, 2.3522}));
    EXPECT_NEAR(back.latitude, 48.8566, 1e-9);
    EXPECT_NEAR(back.longitude, 2.3522, 1e-9);
}

TEST(MapCamera, ShowsAtLeastTheRegionCentredInTheView) {
    const QSizeF size(300, 200);
    const struct {
        double span;
        double expectedSpan;  // what fits: non-positive and junk spans are 0.1
    } cases[] = {{0.1, 0.1}, {1, 1}, {0, 0.1}, {-3, 0.1}, {NAN, 0.1}};
    for (const auto& c : cases) {
        const MapCamera camera = MapCamera::showing({10, 20}, c.span, size);
        EXPECT_NEAR(camera.toView({10, 20}).x(), 150, 1e-6);
        EXPECT_NEAR(camera.toView({10, 20}).y(), 100, 1e-6);
        // Both spans fit; the tighter one touches the edges.
        const double half = c.expectedSpan / 2;
        const QPointF east = camera.toView({10, 20 + half});
        const QPointF north = camera.toView({10 + half, 20});
        EXPECT_LE(east.x(), 300 + 1e-6);
        EXPECT_GE(north.y(), -1e-6);
        EXPECT_TRUE(std::abs(east.x() - 300) < 1e-6 || std::abs(north.y()) < 1e-6) << c.span;
    }
    // The whole world at most, street level at least.
    EXPECT_EQ(MapCamera::showing({0, 0}, 1000, size).scale(), MapCamera::kMinScale);
    EXPECT_EQ(MapCamera::showing({0, 0}, 1e-12, size).scale(), MapCamera::kMaxScale);
}

TEST(MapCamera, PansWithTheDragZoomsAboutThePointerAndTurns) {
    MapCamera camera = MapCamera::showing({0, 0}, 1, {300, 200});
    const QPointF paris = camera.toView({0.2, 0.3});
    camera.pan({30, -10});
    EXPECT_NEAR(camera.toView({0.2, 0.3}).x(), paris.x() + 30, 1e-6);
    EXPECT_NEAR(camera.toView({0.2, 0.3}).y(), paris.y() - 10, 1e-6);

    const QPointF anchor(40, 60);
    const GeoPoint under = camera.toGeo(anchor);
    const double scale = camera.scale();
    camera.zoom(2, anchor);
    EXPECT_DOUBLE_EQ(camera.scale(), scale * 2);
    EXPECT_NEAR(camera.toView(under).x(), 40, 1e-6);
    EXPECT_NEAR(camera.toView(under).y(), 60, 1e-6);

    camera.rotate(90);
    EXPECT_EQ(camera.heading(), 90);
    EXPECT_NEAR(camera.toView(camera.toGeo({10, 20})).x(), 10, 1e-6);
    camera.rotate(-450);
    EXPECT_EQ(camera.heading(), 0);
    // One pixel at the equator of a one-tile world covers 1/256 of its girth.
    EXPECT_NEAR(MapCamera::showing({0, 0}, 1000, {256, 256}).metresPerPixel(0), 156543.03, 0.01);
}

view::MapSettings settings(std::optional<std::vector<std::string>> modes) {
    view::MapSettings s;
    s.interactionModes = std::move(modes);
    return s;
}

TEST(MapOptions, GesturesFromTheModesNamedExactly) {
    const Gestures all;
    const struct {
        std::optional<view::MapSettings> settings;
        Gestures expected;
    } cases[] = {
        {std::nullopt, all},
        {settings(std::nullopt), all},
        {settings(std::vector<std::string>{"pan", "zoom"}), {true, true, false, false}},
        {settings(std::vector<std::string>{"rotate"}), {false, false, true, false}},
        {settings(std::vector<std::string>{"Pan"}), all},
        {settings(std::vector<std::string>{"fly"}), all},
        {settings(std::vector<std::string>{}), all},
        {settings(std::vector<std::string>{"all", "pan"}), all},
    };
    for (const auto& c : cases) EXPECT_EQ(gesturesOf(c.settings), c.expected);
}

TEST(MapOptions, StyleElevationControlsAndAnchors) {
    const auto styled = [](std::optional<std::string> style, std::optional<std::string> elevation) {
        view::MapSettings s;
        s.style = std::move(style);
        s.elevation = std::move(elevation);
        return styleOf(s);
    };
    EXPECT_EQ(styled("SATELLITE", std::nullopt), (MapStyle{MapStyleKind::Imagery, false}));
    EXPECT_EQ(styled("imagery", "realistic"), (MapStyle{MapStyleKind::Imagery, true}));
    EXPECT_EQ(styled("hybrid", "Realistic"), (MapStyle{MapStyleKind::Hybrid, false}));
    EXPECT_EQ(styled("muted", "realistic"), (MapStyle{MapStyleKind::Standard, true}));
    EXPECT_EQ(styled(std::nullopt, "realistic"), MapStyle{});
    EXPECT_EQ(styleOf(std::nullopt), MapStyle{});

    view::MapSettings compassOnly;
    compassOnly.showsCompass = true;
    EXPECT_EQ(controlsOf(compassOnly), (MapControls{true, false, false}));
    EXPECT_EQ(controlsOf(std::nullopt), MapControls{});

    EXPECT_EQ(anchorPoint(std::string("TOP")), QPointF(0.5, 0));
    EXPECT_EQ(anchorPoint(std::string("center")), QPointF(0.5, 0.5));
    EXPECT_EQ(anchorPoint(std::string("left")), QPointF(0.5, 1));
    EXPECT_EQ(anchorPoint(std::nullopt), QPointF(0.5, 1));
}

}  // namespace
}  // namespace zuv::ui::map
