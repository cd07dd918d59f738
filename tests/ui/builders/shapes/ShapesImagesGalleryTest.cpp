// Draws shapes, gradients, images, blurs and a pinned grid as the builders
// make them from nodes, into views-gallery/shapes-images.png in the working
// folder (the build tree under ctest), for people to look at.

#include <gtest/gtest.h>

#include "support/ScratchDir.h"
#include "ui/RerenderRequests.h"
#include "ui/UiTestSupport.h"

#include "kit/host/ViewHost.h"
#include "support/TinyHttpServer.h"
#include "ui/builders/images/ImageTestSupport.h"

#include <QDir>

namespace zuv::ui {
namespace {

using namespace std::chrono_literals;

kit::View tile(const std::string& name, const std::string& json) {
    testing::Events events;
    return kit::vstack({testing::render(json, events).frame(110, 70),
                        kit::text(name)
                            .font(kit::Font::textStyle(kit::TextStyle::Caption))
                            .foregroundColor(kit::Color::secondary())},
                       kit::HorizontalAlignment::Center, 4)
        .padding(6)
        .border(kit::Color::black().opacity(0.08), 1);
}

std::string fill(const std::string& args) {
    return R"([{"type":"fill","args":)" + args + "}]";
}

std::string node(const std::string& type, const std::string& props, const std::string& modifiers) {
    return R"({"id":"n","type":")" + type + R"(","props":)" + props + R"(,"modifiers":)" +
           modifiers + "}";
}

std::string image(const std::string& source, const std::string& value,
                  const std::string& styles = "{}") {
    return node("Image",
                R"({"sourceType":")" + source + R"(","sourceValue":")" + value +
                    R"(","imageStyles":)" + styles + "}",
                "[]");
}

const char* kStripes = R"({"id":"g","type":"LinearGradient","props":{
    "colors":["red","orange","yellow","green","blue","purple"],
    "startPoint":[0.0,0.5],"endPoint":[1.0,0.5]}})";

std::string overStripes(const char* blending) {
    return std::string(R"({"id":"z","type":"ZStack","children":[)") + kStripes +
           R"(,{"id":"fx","type":"VisualEffectBlur","props":{"blendingMode":")" + blending +
           R"(","cornerRadius":10.0},"modifiers":[{"type":"padding","args":{"value":12.0}}]}]})";
}

std::string pinnedGrid() {
    std::string cells;
    for (int i = 0; i < 6; ++i) {
        cells += std::string(i ? "," : "") + R"({"id":"c)" + std::to_string(i) +
                 R"(","type":"RoundedRectangle","props":{"cornerRadius":3.0},"modifiers":[)" +
                 R"({"type":"frame","args":{"height":14.0}},{"type":"fill","args":{"color":")" +
                 (i % 2 ? "teal" : "indigo") + R"("}}]})";
    }
    return R"({"id":"grid","type":"LazyVGrid","props":{"pinnedViews":["header"],
        "columns":[{"size":"flexible"},{"size":"flexible"},{"size":"flexible"}]},
        "children":[{"id":"s","type":"Section","children":[)" +
           cells + "]}]}";
}

TEST(ShapesImagesGallery, DrawsEveryBuilder) {
    zuv::testing::ScratchDir dir;
    ::setenv("XDG_CACHE_HOME", dir.path().c_str(), 1);
    const auto file = dir.path() / "halves.png";
    testing::writeFile(file, testing::pngBytes(40, 20, QColor(240, 180, 40), QColor(60, 120, 220)));
    const std::string data = testing::pngBytes(4, 4, QColor(200, 60, 160), QColor(40, 200, 160))
                                 .toBase64()
                                 .toStdString();
    zuv::testing::TinyHttpServer server;
    server.route("/remote.png", {200, testing::pngBytes(30, 30, QColor(90, 200, 90))});
    server.route("/slow.png", {200, testing::pngBytes(3, 3, Qt::red), 60s});
    int rerenders = 0;
    const auto token = observeRerenderRequests([&] { ++rerenders; });
    testing::Events events;
    testing::render(image("url", server.url("/remote.png")), events);
    ASSERT_TRUE(testing::waitUntil([&] { return rerenders > 0; }));

    const std::string uneven = R"({"cornerRadii":{"topLeading":18.0,"topTrailing":0.0,
        "bottomLeading":0.0,"bottomTrailing":18.0},"stroke":"black","strokeWidth":2.0})";
    const std::vector<kit::View> tiles{
        tile("rectangle", node("Rectangle", "{}", fill(R"({"color":"blue"})"))),
        tile("rounded 12",
             node("RoundedRectangle", R"({"cornerRadius":12.0})", fill(R"({"color":"orange"})"))),
        tile("uneven + stroke", node("Rectangle", uneven, fill(R"({"color":"yellow"})"))),
        tile("circle", node("Circle", "{}", fill(R"({"color":"green"})"))),
        tile("trimmed arc",
             node("Circle", R"({"trimFrom":0.0,"trimTo":0.75})", fill(R"({"color":"red"})"))),
        tile("rotated gradient",
             node("Circle", R"({"rotation":45.0})",
                  fill(R"({"gradientType":"LinearGradient","colors":["red","blue"]})"))),
        tile("ellipse radial",
             node("Ellipse", "{}",
                  fill(R"({"gradientType":"RadialGradient","colors":["yellow","purple"],
                      "endRadius":50.0})"))),
        tile(
            "capsule angular",
            node(
                "Capsule", "{}",
                fill(
                    R"({"gradientType":"AngularGradient","colors":["red","green","blue","red"]})"))),
        tile("linear stops", node("LinearGradient",
                                  R"({"stops":[[1.0,"blue"],[0.2,"red"],[0.6,"yellow"]]})", "[]")),
        tile("radial",
             node("RadialGradient", R"({"colors":["white","teal"],"endRadius":40.0})", "[]")),
        tile("angular",
             node("AngularGradient", R"({"colors":["pink","indigo"],"startAngle":90.0})", "[]")),
        tile("elliptical", node("EllipticalGradient", R"({"colors":["mint","brown"]})", "[]")),
        tile("file, fitted",
             image("file", file.string(), R"({"resizable":true,"scaledToFit":true})")),
        tile("data, sharp",
             image("data", data, R"({"resizable":true,"scaledToFit":true,"antialiased":false})")),
        tile("url", image("url", server.url("/remote.png"), R"({"resizable":true,
            "scaledToFit":true})")),
        tile("url loading", image("url", server.url("/slow.png"))),
        tile("missing file", image("file", (dir.path() / "missing.png").string())),
        tile("symbol", node("Image", R"({"systemName":"star.fill","imageStyles":{
            "symbolScale":"large"}})",
                            "[]")),
        tile("blur within", overStripes("withinWindow")),
        tile("tint behind", overStripes("behindWindow")),
        tile("pinned grid", pinnedGrid()),
    };
    std::vector<kit::View> rows;
    for (std::size_t i = 0; i < tiles.size(); i += 4) {
        rows.push_back(
            kit::hstack(std::vector<kit::View>(tiles.begin() + long(i),
                                               tiles.begin() + long(std::min(tiles.size(), i + 4))),
                        kit::VerticalAlignment::Top));
    }
    kit::ViewHost host;
    host.resize(530, 680);
    host.render(kit::vstack(rows, kit::HorizontalAlignment::Leading)
                    .padding(10)
                    .background(kit::color(kit::Color::white())));
    const QImage image = host.grabImage();
    QDir().mkpath("views-gallery");
    EXPECT_TRUE(image.save("views-gallery/shapes-images.png"));
    EXPECT_EQ(server.hits("/remote.png"), 1);
}

}  // namespace
}  // namespace zuv::ui
