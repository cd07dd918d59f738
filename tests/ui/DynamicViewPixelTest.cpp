// A small popover-like tree from a render frame through the live host to
// pixels, saved for a look (views-gallery/dynamic-view.png in the working folder).

#include <gtest/gtest.h>

#include "ui/UiTestSupport.h"

#include "kit/host/ViewHost.h"

#include <QDir>
#include <QImage>

namespace zuv::ui {
namespace {

constexpr const char* kTree = R"({"id":"root","type":"VStack","props":{"spacing":8.0},"children":[
    {"id":"top","type":"LinearGradient","props":{"colors":["red","blue"]},
     "modifiers":[{"type":"frame","args":{"height":60.0}}]},
    {"id":"name","type":"TextField","props":{"placeholder":"Name","text":"Ann",
     "textFieldStyles":{"style":"roundedBorder"}}},
    {"id":"level","type":"Slider","props":{"value":0.25}},
    {"id":"more","type":"DisclosureGroup","props":{"label":"More","isExpanded":true},
     "children":[{"id":"angle","type":"AngularGradient","props":{"colors":["green","yellow","green"]},
     "modifiers":[{"type":"frame","args":{"width":40.0,"height":40.0}}]}]},
    {"id":"date","type":"DatePicker"}]})";

TEST(DynamicViewPixels, AGradientHeaderAboveItsControls) {
    testing::Events events;
    kit::ViewHost host;
    host.resize(240, 260);
    host.render(testing::render(kTree, events));
    const QImage image = host.grabImage();
    ASSERT_FALSE(image.isNull());
    QDir().mkpath("views-gallery");
    EXPECT_TRUE(image.save("views-gallery/dynamic-view.png"));
    const QRectF top = host.frameOf("top").value_or(QRectF());
    ASSERT_GT(top.height(), 50);
    const double scale = image.width() / 240.0;
    const QColor upper = image.pixelColor((top.center() + QPointF(0, -25)).toPoint() * scale);
    const QColor lower = image.pixelColor((top.center() + QPointF(0, 25)).toPoint() * scale);
    EXPECT_GT(upper.red(), upper.blue());
    EXPECT_GT(lower.blue(), lower.red());
    EXPECT_TRUE(host.frameOf("angle").has_value());
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace zuv::ui
