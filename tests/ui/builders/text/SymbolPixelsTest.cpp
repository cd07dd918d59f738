// Named symbols painted offscreen: their size follows the font, and the
// rendering modes colour an enclosed symbol's two layers differently.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kit/Views.h"
#include "kit/host/ViewHost.h"

#include <QImage>

namespace zuv::ui {
namespace {

using Mode = kit::SymbolRenderingMode;

kit::View symbolView(const std::string& name, std::optional<Mode> mode, double fontSize) {
    kit::ImageContent content;
    content.symbolName = name;
    content.symbolRenderingMode = mode;
    return kit::image(std::move(content))
        .withId("s")
        .foregroundColor(kit::Color::rgb(1, 0, 0))
        .font(kit::Font::system(fontSize));
}

class SymbolPixels : public ::testing::Test {
  public:
    SymbolPixels() { host.resize(120, 120); }

    QImage paint(const std::string& name, std::optional<Mode> mode, double fontSize = 40) {
        host.render(kit::vstack({symbolView(name, mode, fontSize)}));
        return host.grabImage();
    }
    // The colour at a point given in fractions of the symbol's frame.
    QColor at(const QImage& image, double fx, double fy) {
        const QRectF f = host.frameOf("s").value_or(QRectF());
        const double scale = image.width() / double(host.width());
        return image.pixelColor(
            (QPointF(f.x() + f.width() * fx, f.y() + f.height() * fy) * scale).toPoint());
    }
    // The share of the symbol's frame in colours that `matches` accepts.
    template <class Match>
    double share(const QImage& image, Match matches) {
        const QRectF f = host.frameOf("s").value_or(QRectF());
        const double scale = image.width() / double(host.width());
        const QRect pixels((f.topLeft() * scale).toPoint(), (f.bottomRight() * scale).toPoint());
        int hits = 0, all = 0;
        for (int y = pixels.top(); y < pixels.bottom(); ++y) {
            for (int x = pixels.left(); x < pixels.right(); ++x, ++all) {
                if (matches(image.pixelColor(x, y))) ++hits;
            }
        }
        return all ? double(hits) / all : 0;
    }

    kit::ViewHost host;
};

TEST_F(SymbolPixels, TheSymbolGrowsWithTheFont) {
    paint("star", std::nullopt, 13);
    const QRectF small = host.frameOf("s").value_or(QRectF());
    paint("star", std::nullopt, 26);
    const QRectF large = host.frameOf("s").value_or(QRectF());
    ASSERT_GT(small.height(), 0);
    EXPECT_NEAR(large.height() / small.height(), 2.0, 0.15);
}

TEST_F(SymbolPixels, ModesColourTheEnclosureOfAnEnclosedSymbol) {
    using Match = std::function<bool(const QColor&)>;
    struct Case {
        std::optional<Mode> mode;
        const char* name;
        Match enclosure;  // the enclosure's colour
        bool covers;      // much of the frame in it, or (monochrome: one glyph) hardly any
    };
    const Match paleRed = [](const QColor& c) {
        return c.red() > 220 && c.green() > 120 && c.green() < 215 && c.blue() > 120;
    };
    const Match halfRed = [](const QColor& c) {
        return c.red() > 220 && c.green() > 90 && c.green() < 150;
    };
    const Match faded = [&](const QColor& c) { return paleRed(c) || halfRed(c); };
    const Match green = [](const QColor& c) { return c.green() > 150 && c.red() < 120; };
    const Case cases[] = {
        {std::nullopt, "checkmark.circle.fill", faded, false},
        {Mode::Monochrome, "checkmark.circle.fill", faded, false},
        {Mode::Hierarchical, "checkmark.circle.fill", paleRed, true},
        {Mode::Palette, "checkmark.circle.fill", halfRed, true},
        {Mode::Multicolor, "checkmark.circle.fill", green, true},
        {Mode::Multicolor, "person.circle", paleRed, true},  // no colours of its own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.mode ? int(*c.mode) : -1));
        const double covered = share(paint(c.name, c.mode), c.enclosure);
        if (c.covers) {
            EXPECT_GT(covered, 0.3);
        } else {
            EXPECT_LT(covered, 0.15);  // antialiased edges only
        }
    }
}

TEST_F(SymbolPixels, ASingleLayerSymbolLooksTheSameInEveryMode) {
    const QImage monochrome = paint("star.fill", Mode::Monochrome);
    for (const Mode mode : {Mode::Hierarchical, Mode::Palette}) {
        EXPECT_EQ(paint("star.fill", mode), monochrome);
    }
    const QImage multicolor = paint("star.fill", Mode::Multicolor);
    const QColor centre = at(multicolor, 0.5, 0.5);
    EXPECT_GT(centre.green(), 150);  // its own yellow, not the red foreground
    EXPECT_GT(centre.red(), 200);
}

}  // namespace
}  // namespace zuv::ui
