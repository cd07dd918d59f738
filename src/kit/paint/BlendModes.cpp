#include "kit/paint/BlendModes.h"

#include <algorithm>
#include <array>

namespace zuv::kit {
namespace {

struct Rgb {
    double r, g, b;
};

double lum(Rgb c) {
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

Rgb clipColor(Rgb c) {
    const double l = lum(c);
    const double n = std::min({c.r, c.g, c.b});
    const double x = std::max({c.r, c.g, c.b});
    auto scale = [&](double v) {
        if (n < 0) v = l + (v - l) * l / (l - n);
        if (x > 1) v = l + (v - l) * (1 - l) / (x - l);
        return v;
    };
    return {scale(c.r), scale(c.g), scale(c.b)};
}

Rgb setLum(Rgb c, double l) {
    const double d = l - lum(c);
    return clipColor({c.r + d, c.g + d, c.b + d});
}

double sat(Rgb c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}

Rgb setSat(Rgb c, double s) {
    std::array<double*, 3> v{&c.r, &c.g, &c.b};
    std::sort(v.begin(), v.end(), [](double* a, double* b) { return *a < *b; });
    if (*v[2] > *v[0]) {
        *v[1] = (*v[1] - *v[0]) * s / (*v[2] - *v[0]);
        *v[2] = s;
    } else {
        *v[1] = *v[2] = 0;
    }
    *v[0] = 0;
    return c;
}

Rgb blend(BlendMode mode, Rgb backdrop, Rgb source) {
    switch (mode) {
        case BlendMode::Hue:
            return setLum(setSat(source, sat(backdrop)), lum(backdrop));
        case BlendMode::Saturation:
            return setLum(setSat(backdrop, sat(source)), lum(backdrop));
        case BlendMode::Color:
            return setLum(source, lum(backdrop));
        case BlendMode::Luminosity:
            return setLum(backdrop, lum(source));
        default:
            return source;
    }
}

}  // namespace

std::optional<QPainter::CompositionMode> compositionModeOf(BlendMode mode) {
    static constexpr std::array<QPainter::CompositionMode, 12> separable{
        QPainter::CompositionMode_SourceOver, QPainter::CompositionMode_Multiply,
        QPainter::CompositionMode_Screen,     QPainter::CompositionMode_Overlay,
        QPainter::CompositionMode_Darken,     QPainter::CompositionMode_Lighten,
        QPainter::CompositionMode_ColorDodge, QPainter::CompositionMode_ColorBurn,
        QPainter::CompositionMode_SoftLight,  QPainter::CompositionMode_HardLight,
        QPainter::CompositionMode_Difference, QPainter::CompositionMode_Exclusion};
    const auto index = static_cast<std::size_t>(mode);
    if (index < separable.size()) return separable[index];
    return std::nullopt;
}

void blendNonSeparable(QImage& destination, QPoint at, const QImage& source, BlendMode mode) {
    const QRect area = QRect(at, source.size()) & destination.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(source.constScanLine(y - at.y()));
        auto* dst = reinterpret_cast<QRgb*>(destination.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb s = qUnpremultiply(src[x - at.x()]);
            const double as = qAlpha(s) / 255.0;
            if (as <= 0) continue;
            const QRgb d = destination.format() == QImage::Format_ARGB32_Premultiplied
                               ? qUnpremultiply(dst[x])
                               : dst[x];
            const double ab = destination.hasAlphaChannel() ? qAlpha(d) / 255.0 : 1.0;
            const Rgb cs{qRed(s) / 255.0, qGreen(s) / 255.0, qBlue(s) / 255.0};
            const Rgb cb{qRed(d) / 255.0, qGreen(d) / 255.0, qBlue(d) / 255.0};
            const Rgb mixed = blend(mode, cb, cs);
            // Where the backdrop is transparent the source shows unblended.
            const Rgb c{(1 - ab) * cs.r + ab * mixed.r, (1 - ab) * cs.g + ab * mixed.g,
                        (1 - ab) * cs.b + ab * mixed.b};
            const double ao = as + ab * (1 - as);
            auto channel = [&](double source, double back) {
                const double premultiplied = as * source + ab * back * (1 - as);
                return static_cast<int>(
                    std::lround(std::clamp(premultiplied / ao, 0.0, 1.0) * 255));
            };
            const QRgb out = qRgba(channel(c.r, cb.r), channel(c.g, cb.g), channel(c.b, cb.b),
                                   static_cast<int>(std::lround(ao * 255)));
            dst[x] = destination.format() == QImage::Format_ARGB32_Premultiplied ? qPremultiply(out)
                                                                                 : out;
        }
    }
}

void blendPlusDarker(QImage& destination, QPoint at, const QImage& source) {
    const QRect area = QRect(at, source.size()) & destination.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(source.constScanLine(y - at.y()));
        auto* dst = reinterpret_cast<QRgb*>(destination.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb s = src[x - at.x()];
            const int sa = qAlpha(s);
            if (sa == 0) continue;
            const QRgb d = dst[x];
            const int da = qAlpha(d);
            const int ra = sa + da - (sa * da + 127) / 255;
            // Premultiplied: what each side lacks of its own alpha darkens the result.
            auto channel = [&](int sc, int dc) {
                return std::max(0, ra - ((sa - sc) + (da - dc)));
            };
            dst[x] = qRgba(channel(qRed(s), qRed(d)), channel(qGreen(s), qGreen(d)),
                           channel(qBlue(s), qBlue(d)), ra);
        }
    }
}

}  // namespace zuv::kit
