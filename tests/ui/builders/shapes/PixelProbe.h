#pragma once

// Nodes rendered through the real frame decoder and the kit's painter into an
// image, and read back as coarse tones at points given in view coordinates.

#include <ostream>
#include <string>
#include <vector>

#include "ui/UiTestSupport.h"

#include "kit/paint/ViewPainter.h"

#include <QImage>
#include <QPointF>

namespace zuv::ui::testing {

enum class Tone { Clear, Red, Green, Blue, Dark, Light, Mixed };

inline const char* toneName(Tone tone) {
    static const char* const names[] = {"clear", "red", "green", "blue", "dark", "light", "mixed"};
    return names[static_cast<int>(tone)];
}

// The colour an opaque-enough pixel is mostly made of.
inline Tone toneOf(QColor c) {
    if (c.alpha() < 40) return Tone::Clear;
    const int r = c.red(), g = c.green(), b = c.blue();
    if (std::max({r, g, b}) < 90) return Tone::Dark;
    if (std::min({r, g, b}) > 200) return Tone::Light;
    if (r > 150 && g < 120 && b < 120) return Tone::Red;
    if (g > 150 && r < 120 && b < 150) return Tone::Green;
    if (b > 150 && r < 120 && g < 160) return Tone::Blue;
    return Tone::Mixed;
}

struct Spot {
    QPointF at;
    Tone tone;
};

// Four pixels a point: one-point lines show their colour at any point inside them.
constexpr double kProbeScale = 4;

inline QImage renderNodeImage(const std::string& json, QSizeF size, double scale = kProbeScale) {
    Events events;
    return kit::renderToImage(render(json, events), size, {}, scale);
}

inline QColor colorAt(const QImage& image, QPointF at, double scale = kProbeScale) {
    return image.pixelColor(int(at.x() * scale), int(at.y() * scale));
}

// Every spot of `spots` shows its tone.
inline void expectTones(const QImage& image, const std::vector<Spot>& spots,
                        double scale = kProbeScale) {
    for (const Spot& spot : spots) {
        const QColor c = colorAt(image, spot.at, scale);
        EXPECT_EQ(toneName(toneOf(c)), std::string(toneName(spot.tone)))
            << "at " << spot.at.x() << "," << spot.at.y() << ": rgba(" << c.red() << ","
            << c.green() << "," << c.blue() << "," << c.alpha() << ")";
    }
}

}  // namespace zuv::ui::testing
