#include "platform/desktop/tray/PanelForeground.h"

#include "platform/desktop/Appearance.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace zuv::platform {
namespace {

const QColor kLight(0xf2, 0xf2, 0xf2);
const QColor kDark(0x1e, 0x1e, 0x1e);

}  // namespace

QColor foregroundOver(const QColor& background) {
    // Relative luminance with the sRGB weights; 0.5 splits light from dark.
    const double luminance =
        0.2126 * background.redF() + 0.7152 * background.greenF() + 0.0722 * background.blueF();
    return luminance < 0.5 ? kLight : kDark;
}

std::optional<QColor> panelBackgroundAt(const QRect& iconGeometry) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
    if (!iconGeometry.isValid() || iconGeometry.isEmpty()) return std::nullopt;
    QScreen* screen = QGuiApplication::screenAt(iconGeometry.center());
    if (screen == nullptr) return std::nullopt;
    const QPoint origin = iconGeometry.topLeft() - screen->geometry().topLeft();
    const QImage shot =
        screen->grabWindow(0, origin.x(), origin.y(), iconGeometry.width(), iconGeometry.height())
            .toImage();
    if (shot.isNull()) return std::nullopt;
    const int right = shot.width() - 1;
    const int bottom = shot.height() - 1;
    double red = 0;
    double green = 0;
    double blue = 0;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
        const QColor colour = shot.pixelColor(corner);
        red += colour.redF() / 4;
        green += colour.greenF() / 4;
        blue += colour.blueF() / 4;
    }
    return QColor::fromRgbF(float(red), float(green), float(blue));
}

QColor foregroundForScheme(const ColorScheme& scheme) {
    return scheme.name == "prefer-light" ? kDark : kLight;
}

}  // namespace zuv::platform
