#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "ViewsTestSupport.h"
#include "kit/paint/ViewPainter.h"

namespace zuv::kit {
namespace {

using testing::red;

const Color kRed = Color::rgb(1, 0, 0);
const Color kBlue = Color::rgb(0, 0, 1);

QImage render(const View& view, QSizeF size = {100, 100}) {
    return renderToImage(view, size);
}

// Pixels compare within a few steps of rounding.
::testing::AssertionResult near(QRgb actual, QColor expected, int tolerance = 3) {
    const QColor a = QColor::fromRgba(actual);
    const int d =
        std::max({std::abs(a.red() - expected.red()), std::abs(a.green() - expected.green()),
                  std::abs(a.blue() - expected.blue()), std::abs(a.alpha() - expected.alpha())});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel rgba(" << a.red() << "," << a.green() << "," << a.blue() << "," << a.alpha()
           << ") expected rgba(" << expected.red() << "," << expected.green() << ","
           << expected.blue() << "," << expected.alpha() << ")";
}

int alphaAt(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y));
}

GradientFill twoColour(GradientKind kind) {
    GradientFill fill;
    fill.kind = kind;
    fill.gradient = Gradient::evenly({kRed, kBlue});
    return fill;
}

TEST(Paint, ColoursFillTheirFrame) {
    const QImage image = render(red().frame(50, 50), {100, 100});
    EXPECT_TRUE(near(image.pixel(50, 50), Qt::red));
    EXPECT_EQ(alphaAt(image, 10, 10), 0);
    EXPECT_EQ(alphaAt(image, 25, 25), 255);
}

TEST(Paint, GradientEnds) {
    const QImage linear = render(gradient(twoColour(GradientKind::Linear)));
    EXPECT_TRUE(near(linear.pixel(50, 0), QColor(252, 0, 3), 6));
    EXPECT_TRUE(near(linear.pixel(50, 99), QColor(3, 0, 252), 6));

    GradientFill radial = twoColour(GradientKind::Radial);
    radial.endRadius = 50;
    const QImage r = render(gradient(radial));
    EXPECT_TRUE(near(r.pixel(50, 50), Qt::red, 8));
    EXPECT_TRUE(near(r.pixel(0, 0), Qt::blue));

    const QImage e = render(gradient(twoColour(GradientKind::Elliptical)), {200, 100});
    EXPECT_TRUE(near(e.pixel(100, 50), Qt::red, 8));
    EXPECT_TRUE(near(e.pixel(199, 50), Qt::blue, 8));
    EXPECT_TRUE(near(e.pixel(100, 99), Qt::blue, 8));

    // Angular: clockwise from 3 o'clock, so just below that direction is the start colour.
    const QImage a = render(gradient(twoColour(GradientKind::Angular)));
    EXPECT_TRUE(near(a.pixel(95, 52), Qt::red, 30));
    EXPECT_TRUE(near(a.pixel(95, 48), Qt::blue, 30));
    EXPECT_TRUE(near(a.pixel(5, 50), QColor(128, 0, 128), 30));
}

TEST(Paint, TrimmedCircleDrawsOnlyItsArc) {
    ShapeContent arc;
    arc.shape = Shape::circle();
    arc.stroke = StrokeStyle{kRed, 6};
    arc.trimTo = 0.25;
    arc.rotationDegrees = -90;  // start at the top, run clockwise
    const QImage image = render(shape(arc));
    const double radius = 50;
    auto pointAt = [&](double degreesFromTop) {
        const double a = (degreesFromTop - 90) * std::numbers::pi / 180;
        return QPoint(static_cast<int>(50 + radius * std::cos(a) * 0.97),
                      static_cast<int>(50 + radius * std::sin(a) * 0.97));
    };
    EXPECT_GT(alphaAt(image, pointAt(45).x(), pointAt(45).y()), 200);
    EXPECT_EQ(alphaAt(image, pointAt(180).x(), pointAt(180).y()), 0);
    EXPECT_EQ(alphaAt(image, pointAt(270).x(), pointAt(270).y()), 0);
    EXPECT_EQ(alphaAt(image, 50, 50), 0);
}

TEST(Paint, RoundedAndSquareCorners) {
    const QImage rounded = render(shape(Shape::roundedRectangle(20), kRed));
    const QImage square = render(shape(Shape::rectangle(), kRed));
    EXPECT_EQ(alphaAt(rounded, 1, 1), 0);
    EXPECT_EQ(alphaAt(square, 1, 1), 255);
    EXPECT_EQ(alphaAt(rounded, 50, 1), 255);
    const QImage uneven = render(shape(Shape::roundedRectangle(CornerRadii{20, 0, 0, 20}), kRed));
    EXPECT_EQ(alphaAt(uneven, 1, 1), 0);
    EXPECT_EQ(alphaAt(uneven, 98, 1), 255);
    EXPECT_EQ(alphaAt(uneven, 98, 98), 0);
}

TEST(Paint, ShapeStrokeIsCentredOnTheOutline) {
    ShapeContent outlined;
    outlined.shape = Shape::rectangle();
    outlined.fill = Color::white();
    outlined.stroke = StrokeStyle{kBlue, 4};
    const QImage image = render(shape(outlined).padding(10));
    EXPECT_TRUE(near(image.pixel(9, 50), Qt::blue));
    EXPECT_TRUE(near(image.pixel(11, 50), Qt::blue));
    EXPECT_TRUE(near(image.pixel(20, 50), Qt::white));
}

TEST(Paint, ClipShapeCutsTheContent) {
    const QImage image = render(red().clipShape(Shape::circle()));
    EXPECT_EQ(alphaAt(image, 3, 3), 0);
    EXPECT_TRUE(near(image.pixel(50, 50), Qt::red));
    const QImage rect = render(red().frame(200, 200).frame(50, 50).clipShape(Shape::rectangle()));
    EXPECT_EQ(alphaAt(rect, 80, 50), 0);
}

TEST(Paint, OpacityAppliesToTheGroup) {
    // Two overlapping squares at half opacity: the overlap is no darker than the rest.
    const View pair =
        zstack({red().frame(60, 60).offset(-10, 0), red().frame(60, 60).offset(10, 0)});
    const QImage image = render(pair.opacity(0.5));
    EXPECT_NEAR(alphaAt(image, 50, 50), 128, 2);
    EXPECT_NEAR(alphaAt(image, 25, 50), 128, 2);
    const QImage single = render(red().opacity(0.25).background(color(Color::white())));
    EXPECT_TRUE(near(single.pixel(50, 50), QColor(255, 191, 191)));
    EXPECT_EQ(alphaAt(render(red().opacity(-3)), 50, 50), 0);
    EXPECT_EQ(alphaAt(render(red().opacity(7)), 50, 50), 255);
}

TEST(Paint, OffsetScaleAndBorder) {
    const QImage moved = render(red().frame(20, 20).offset(30, 0));
    EXPECT_EQ(alphaAt(moved, 50, 50), 0);
    EXPECT_EQ(alphaAt(moved, 75, 50), 255);
    const QImage scaled = render(red().frame(20, 20).scale(3));
    EXPECT_EQ(alphaAt(scaled, 25, 50), 255);
    EXPECT_EQ(alphaAt(render(red().scale(0)), 50, 50), 0);
    EXPECT_EQ(alphaAt(render(red().scale(-1)), 50, 50), 255);
    const QImage bordered = render(color(Color::white()).border(kBlue, 3));
    EXPECT_TRUE(near(bordered.pixel(1, 50), Qt::blue));
    EXPECT_TRUE(near(bordered.pixel(98, 50), Qt::blue));
    EXPECT_TRUE(near(bordered.pixel(4, 50), Qt::white));
}

TEST(Paint, ShadowFallsBelowAndBlurSoftensEdges) {
    ShadowWrapper shadow;
    shadow.color = Color::black();
    shadow.radius = 0;
    shadow.y = 10;
    const QImage hard = render(red().frame(40, 40).shadow(shadow));
    EXPECT_TRUE(near(hard.pixel(50, 50), Qt::red));
    EXPECT_TRUE(near(hard.pixel(50, 75), Qt::black));
    EXPECT_EQ(alphaAt(hard, 50, 20), 0);
    const QImage soft = render(red().frame(40, 40).shadow({}));
    EXPECT_GT(alphaAt(soft, 50, 72), 0);
    EXPECT_LT(alphaAt(soft, 50, 72), 120);

    const QImage blurred =
        render(red().frame(50, 100).frame(100, 100, Alignment::topLeading()).blur(6));
    EXPECT_GT(alphaAt(blurred, 54, 50), 10);
    EXPECT_LT(alphaAt(blurred, 46, 50), 245);
}

// The blend formulas, written out for the test: backdrop b, source s, in 0…1.
double separable(BlendMode mode, double b, double s) {
    switch (mode) {
        case BlendMode::Normal:
            return s;
        case BlendMode::Multiply:
            return b * s;
        case BlendMode::Screen:
            return b + s - b * s;
        case BlendMode::Overlay:
            return separable(BlendMode::HardLight, s, b);
        case BlendMode::Darken:
            return std::min(b, s);
        case BlendMode::Lighten:
            return std::max(b, s);
        case BlendMode::ColorDodge:
            return b == 0 ? 0 : s >= 1 ? 1 : std::min(1.0, b / (1 - s));
        case BlendMode::ColorBurn:
            return b >= 1 ? 1 : s <= 0 ? 0 : 1 - std::min(1.0, (1 - b) / s);
        case BlendMode::HardLight:
            return s <= 0.5 ? b * 2 * s : separable(BlendMode::Screen, b, 2 * s - 1);
        case BlendMode::SoftLight: {
            if (s <= 0.5) return b - (1 - 2 * s) * b * (1 - b);
            const double d = b <= 0.25 ? ((16 * b - 12) * b + 4) * b : std::sqrt(b);
            return b + (2 * s - 1) * (d - b);
        }
        case BlendMode::Difference:
            return std::abs(b - s);
        case BlendMode::Exclusion:
            return b + s - 2 * b * s;
        default:
            return s;
    }
}

using Rgb = std::array<double, 3>;
double lum(const Rgb& c) {
    return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
}
Rgb setLum(Rgb c, double l) {
    const double d = l - lum(c);
    for (auto& v : c) v += d;
    const double L = lum(c), n = std::min({c[0], c[1], c[2]}), x = std::max({c[0], c[1], c[2]});
    for (auto& v : c) {
        if (n < 0) v = L + (v - L) * L / (L - n);
        if (x > 1) v = L + (v - L) * (1 - L) / (x - L);
    }
    return c;
}
double sat(const Rgb& c) {
    return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
}
Rgb setSat(Rgb c, double s) {
    std::array<int, 3> i{0, 1, 2};
    std::sort(i.begin(), i.end(), [&](int a, int b) { return c[a] < c[b]; });
    const double lo = c[i[0]], hi = c[i[2]];
    Rgb out{};
    if (hi > lo) {
        out[i[1]] = (c[i[1]] - lo) * s / (hi - lo);
        out[i[2]] = s;
    }
    return out;
}

Rgb expectedBlend(BlendMode mode, const Rgb& b, const Rgb& s) {
    switch (mode) {
        case BlendMode::Hue:
            return setLum(setSat(s, sat(b)), lum(b));
        case BlendMode::Saturation:
            return setLum(setSat(b, sat(s)), lum(b));
        case BlendMode::Color:
            return setLum(s, lum(b));
        case BlendMode::Luminosity:
            return setLum(b, lum(s));
        default:
            return {separable(mode, b[0], s[0]), separable(mode, b[1], s[1]),
                    separable(mode, b[2], s[2])};
    }
}

TEST(Paint, EveryBlendModeOnTwoKnownColours) {
    const Rgb backdrop{0.8, 0.4, 0.2};
    const Rgb source{0.2, 0.5, 0.9};
    for (int m = 0; m < kBlendModeCount; ++m) {
        const auto mode = static_cast<BlendMode>(m);
        const View scene =
            zstack({color(Color::rgb(backdrop[0], backdrop[1], backdrop[2])),
                    color(Color::rgb(source[0], source[1], source[2])).blendMode(mode)});
        const QImage image = render(scene, {20, 20});
        const Rgb expected = expectedBlend(mode, backdrop, source);
        const QColor want =
            QColor::fromRgbF(static_cast<float>(expected[0]), static_cast<float>(expected[1]),
                             static_cast<float>(expected[2]));
        EXPECT_TRUE(near(image.pixel(10, 10), want, 4)) << describe(mode);
    }
}

TEST(Paint, SymbolsDrawFromTheIconFontAndUnknownNamesDrawNothing) {
    const QImage star =
        render(symbol("star.fill").font(Font::system(40)).foregroundColor(kBlue), {60, 60});
    int inked = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) inked += alphaAt(star, x, y) > 128 ? 1 : 0;
    }
    EXPECT_GT(inked, 300);
    EXPECT_TRUE(near(star.pixel(30, 30), Qt::blue, 10));
    const QImage fallback = render(symbol("externaldrive").font(Font::system(40)), {60, 60});
    EXPECT_GT(alphaAt(fallback, 30, 30) + alphaAt(fallback, 30, 24) + alphaAt(fallback, 30, 36), 0);
    const QImage unknown = render(symbol("no.such.symbol").font(Font::system(40)), {60, 60});
    EXPECT_EQ(unknown, [] {
        QImage blank(60, 60, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }());
}

TEST(Paint, TextIsDrawnInTheForegroundColourAtPointSize) {
    const View label = text("HHHH").font(Font::system(20)).foregroundColor(kRed);
    const QImage image = render(label.frame(100, 40, Alignment::topLeading()), {100, 40});
    int top = 40, bottom = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (alphaAt(image, x, y) > 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                // Premultiplied pure red: red equals alpha, no green or blue.
                EXPECT_NEAR(qRed(image.pixel(x, y)), alphaAt(image, x, y), 2);
                EXPECT_LE(qGreen(image.pixel(x, y)) + qBlue(image.pixel(x, y)), 4);
            }
        }
    }
    // Capital letters of a 20-point font are about 14 points tall.
    EXPECT_NEAR(bottom - top + 1, 14, 3);
}

TEST(Paint, HostileTreesPaintWithoutCrashing) {
    const double nan = std::nan("");
    const View hostile =
        zstack({red().blur(1e9), red().shadow({Color::black(), nan, INFINITY, -INFINITY}),
                red().scale(nan).opacity(nan), red().padding(-1e9).blendMode(BlendMode::Hue),
                shape(Shape::roundedRectangle(-5), kRed).frame(nan, nan)});
    for (const QSizeF size : {QSizeF(0, 0), QSizeF(50, 50), QSizeF(nan, nan)}) {
        const QImage image = renderToImage(hostile, size);
        EXPECT_FALSE(image.isNull());
    }
    // Laid out huge, painted into a small image: layers stay within the device.
    QImage small(50, 50, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    QPainter painter(&small);
    ViewPainter::paint(painter, LayoutEngine().layout(hostile, {1e12, 1e12}));
}

}  // namespace
}  // namespace zuv::kit

namespace zuv::kit {
namespace {

TEST(Paint, InputAndAnimationWrappersLeaveLayoutAndLooksAlone) {
    const View base = testing::red().frame(40, 40);
    const View wrapped[] = {
        base.animation(Animation::linear(1), 3),
        base.transition(Transition::opacity()),
        base.contentTransition(ContentTransition::Opacity),
        base.contextMenu({text("Item")}),
        base.onDrop([](const std::vector<std::string>&) {}),
        base.onHover([](bool) {}),
        base.onTap([] {}),
        base.tooltip("tip"),
    };
    for (const auto& view : wrapped) {
        EXPECT_EQ(LayoutEngine().sizeThatFits(view, {100.0, 100.0}), QSizeF(40, 40)) << view.dump();
        EXPECT_EQ(qAlpha(renderToImage(view, {100, 100}).pixel(50, 50)), 255) << view.dump();
    }
}

TEST(Paint, EmbeddedNativesFillTheirPlaceAndDrawTheirDrawing) {
    class Cross : public NativeDrawing {
      public:
        void paint(QPainter& painter, const QRectF& rect, const Environment&) const override {
            painter.fillRect(rect, Qt::green);
        }
        std::string describe() const override { return "cross"; }
    };
    const ViewKind kinds[] = {ViewKind::WebView,       ViewKind::Video,  ViewKind::Map,
                              ViewKind::CameraPreview, ViewKind::Canvas, ViewKind::Chart};
    for (const auto kind : kinds) {
        NativeContent content;
        content.idealSize = QSizeF(30, 20);
        EXPECT_EQ(LayoutEngine().sizeThatFits(native(kind, content), {}), QSizeF(30, 20));
        content.drawing = std::make_shared<Cross>();
        const View drawn = native(kind, content);
        EXPECT_EQ(QColor(renderToImage(drawn, {60, 60}).pixel(30, 30)), QColor(Qt::green))
            << kindName(kind);
        EXPECT_EQ(drawn.dump(), std::string(kindName(kind)) + " ideal=30x20 drawing=cross\n");
    }
}

}  // namespace
}  // namespace zuv::kit
