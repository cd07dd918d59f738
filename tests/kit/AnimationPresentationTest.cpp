#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ViewsTestSupport.h"
#include "kit/animation/Presentation.h"
#include "kit/paint/ViewPainter.h"

namespace zuv::kit {
namespace {

// A 20×20 red box in the top leading corner of a 100×100 view.
struct Scene {
    PlacedView root;
    const PlacedView* box;
};

Scene scene() {
    const View view = zstack({testing::red().frame(20, 20).withId("box")}, Alignment::topLeading())
                          .frame(100, 100, Alignment::topLeading());
    Scene s{LayoutEngine().layout(view, {100, 100}), nullptr};
    s.box = &s.root.children.front().children.front();
    return s;
}

QImage paint(const Scene& s, const PresentationMap* presentations) {
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ViewPainter::paint(painter, s.root, presentations);
    return image;
}

TEST(AnimationPresentation, PaintsWithoutChangingLayout) {
    const Scene s = scene();
    ASSERT_EQ(s.box->view.id(), "box");
    const struct {
        const char* name;
        Presentation presentation;
        QPoint probe;
        int alpha;
    } cases[] = {
        {"as laid out", {}, {5, 5}, 255},
        {"moved away", Presentation::moved({50, 0}), {5, 5}, 0},
        {"moved here", Presentation::moved({50, 0}), {55, 5}, 255},
        {"half faded", Presentation::faded(0.5), {5, 5}, 128},
        {"faded out", Presentation::faded(0), {5, 5}, 0},
        {"doubled about its centre", Presentation::scaled(2), {25, 25}, 255},
        {"scaled to nothing", Presentation::scaled(0), {10, 10}, 0},
        {"blurred past its edge", Presentation::blurred(4), {22, 10}, -1},
    };
    for (const auto& c : cases) {
        const PresentationMap presentations{{s.box, c.presentation}};
        const int alpha = qAlpha(paint(s, &presentations).pixel(c.probe));
        if (c.alpha < 0) {
            EXPECT_GT(alpha, 0) << c.name;
            EXPECT_LT(alpha, 255) << c.name;
        } else {
            EXPECT_NEAR(alpha, c.alpha, 2) << c.name;
        }
    }
    EXPECT_EQ(s.box->frame, QRectF(0, 0, 20, 20));
    EXPECT_EQ(qAlpha(paint(s, nullptr).pixel(5, 5)), 255);
}

}  // namespace
}  // namespace zuv::kit
