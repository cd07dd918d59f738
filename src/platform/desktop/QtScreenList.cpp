#include "platform/desktop/ScreenList.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace zuv::platform {
namespace {

std::string displayName(const QScreen& screen) {
    const QString model = (screen.manufacturer() + QLatin1Char(' ') + screen.model()).trimmed();
    return (model.isEmpty() ? screen.name() : model).toStdString();
}

}  // namespace

std::vector<ScreenFacts> screenList() {
    std::vector<ScreenFacts> facts;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect frame = screen->geometry();
        const QRect visible = screen->availableGeometry();
        facts.push_back({screen->name().toStdString(), displayName(*screen), double(frame.width()),
                         double(frame.height()), double(visible.width()), double(visible.height()),
                         screen->devicePixelRatio(), screen->refreshRate(), screen->depth(),
                         screen == primary});
    }
    return facts;
}

ScreenCapture captureScreen(std::size_t index, const std::optional<CaptureArea>& area,
                            std::int64_t maxPixels) {
    ScreenCapture capture;
    const auto screens = QGuiApplication::screens();
    if (index >= std::size_t(screens.size())) return capture;
    QScreen* screen = screens[qsizetype(index)];
    const double scale = screen->devicePixelRatio();
    const QRectF whole(QPointF(0, 0), screen->geometry().size());
    // Only what lies on the screen can be grabbed.
    const QRectF region =
        area ? QRectF(area->x, area->y, area->width, area->height).intersected(whole) : whole;
    if (region.isEmpty()) return capture;
    // Checked before anything is grabbed: a huge screen must not exhaust memory.
    const double pixels = region.width() * scale * region.height() * scale;
    if (pixels > double(maxPixels)) {
        capture.status = ScreenCapture::Status::TooLarge;
        return capture;
    }
    const QRect rect = region.toAlignedRect();
    const QPixmap pixmap = screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height());
    if (pixmap.isNull()) return capture;
    const QImage image = pixmap.toImage();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        capture.status = ScreenCapture::Status::NotEncoded;
        return capture;
    }
    const QByteArray& bytes = buffer.data();
    capture.status = ScreenCapture::Status::Captured;
    capture.png.assign(bytes.begin(), bytes.end());
    capture.width = image.width();
    capture.height = image.height();
    return capture;
}

}  // namespace zuv::platform
