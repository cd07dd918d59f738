#include "platform/desktop/tray/StatusIconPixmaps.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace zuv::platform {
namespace {

// A disc filling a square drawing, in the panel's colour.
StatusImage disc(QSizeF size) {
    return {size, [](QPainter& painter, const QRectF& bounds, const QColor& foreground) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(foreground);
                painter.drawEllipse(bounds);
            }};
}

class StatusIconPixmapsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
            GTEST_SKIP() << "needs the application object";
        }
    }
};

TEST_F(StatusIconPixmapsTest, EverySizeATrayAsksForIsDrawnCrispAtRatiosOneAndTwo) {
    const QIcon icon = statusIcon(disc({18, 18}), Qt::white);
    const QList<QSize> sizes = icon.availableSizes();
    for (const int height : {16, 22, 24, 32, 48, 64}) {
        for (const int ratio : {1, 2}) {
            const int side = height * ratio;
            EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
            const QImage image = icon.pixmap(QSize(height, height), qreal(ratio))
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(image.size(), QSize(side, side)) << height << "@" << ratio;
            // The middle is the panel colour, the corner stays see-through:
            // drawn at this size, not a blurred copy of another.
            EXPECT_EQ(image.pixelColor(side / 2, side / 2), QColor(Qt::white)) << side;
            EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << side;
        }
    }
}

TEST_F(StatusIconPixmapsTest, TheDrawingTakesThePanelsForegroundColour) {
    for (const QColor& foreground : {QColor(Qt::white), QColor(Qt::black), QColor(40, 90, 200)}) {
        const QImage image = statusIcon(disc({18, 18}), foreground).pixmap(22, 22).toImage();
        EXPECT_EQ(image.pixelColor(11, 11), foreground) << foreground.name().toStdString();
    }
}

TEST_F(StatusIconPixmapsTest, WidthFollowsTheDrawingsProportions) {
    const struct {
        QSizeF natural;
        QSize at22;
    } cases[] = {
        {{18, 18}, {22, 22}},
        {{66, 22}, {66, 22}},    // an image followed by a title
        {{1e9, 22}, {352, 22}},  // capped at sixteen times the height
        {{std::numeric_limits<double>::infinity(), 22}, {22, 22}},
    };
    for (const auto& c : cases) {
        const QPixmap pixmap = statusIcon(disc(c.natural), Qt::white).pixmap(c.at22);
        EXPECT_EQ(pixmap.size(), c.at22) << c.natural.width();
    }
}

// Hosts of StatusNotifierItems give every icon a square slot: each pixel
// height once, the drawing centred, nothing squeezed.
TEST_F(StatusIconPixmapsTest, SquareImagesCentreTheDrawingOncePerPixelHeight) {
    const auto images = squareStatusImages(disc({11, 22}), Qt::white);
    std::vector<int> sides;
    for (const QImage& image : images) {
        ASSERT_EQ(image.width(), image.height());
        sides.push_back(image.height());
        const int side = image.height();
        EXPECT_EQ(image.pixelColor(side / 2, side / 2), QColor(Qt::white)) << side;
        EXPECT_EQ(image.pixelColor(side / 8, side / 2).alpha(), 0) << side << ": left bare";
    }
    EXPECT_EQ(sides, (std::vector<int>{16, 22, 24, 32, 44, 48, 64, 96, 128}));
}

TEST_F(StatusIconPixmapsTest, AnEmptyImageGivesATransparentIconThatKeepsItsPlace) {
    for (const StatusImage& empty : {StatusImage{}, disc({0, 22}), StatusImage{{18, 18}, {}}}) {
        const QIcon icon = statusIcon(empty, Qt::white);
        ASSERT_FALSE(icon.isNull());
        const QImage image = icon.pixmap(22, 22).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(22, 22));
        bool anyVisible = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                anyVisible |= image.pixelColor(x, y).alpha() > 0;
        }
        EXPECT_FALSE(anyVisible);
    }
}

}  // namespace
}  // namespace zuv::platform
