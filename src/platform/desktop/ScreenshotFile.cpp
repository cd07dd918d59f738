#include "platform/desktop/ScreenshotFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace zuv::platform {
namespace {

// Well above what a PNG of the allowed pixels takes, even stored raw.
qint64 fileSizeCap(std::int64_t maxPixels) {
    return qint64(maxPixels) * 8 + (qint64(1) << 20);
}

ScreenCapture captured(const QByteArray& png, QSize size) {
    ScreenCapture capture;
    capture.status = ScreenCapture::Status::Captured;
    capture.png.assign(png.begin(), png.end());
    capture.width = size.width();
    capture.height = size.height();
    return capture;
}

}  // namespace

ScreenCapture captureFromDesktopPicture(const QString& path, const QRectF& desktop,
                                        const QRectF& region, std::int64_t maxPixels) {
    ScreenCapture capture;
    const QFileInfo info(path);
    if (!info.isFile() || desktop.isEmpty()) return capture;
    if (info.size() > fileSizeCap(maxPixels)) {
        capture.status = ScreenCapture::Status::TooLarge;
        return capture;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return capture;
    QByteArray bytes = file.readAll();

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return capture;
    // Checked before decoding: a huge picture must not exhaust memory.
    if (double(size.width()) * double(size.height()) > double(maxPixels)) {
        capture.status = ScreenCapture::Status::TooLarge;
        return capture;
    }
    const bool isPng = reader.format() == "png";
    const QImage picture = reader.read();
    if (picture.isNull()) return capture;

    const double perUnitX = picture.width() / desktop.width();
    const double perUnitY = picture.height() / desktop.height();
    const QRect whole(QPoint(0, 0), picture.size());
    const QRect cut =
        QRectF((region.x() - desktop.x()) * perUnitX, (region.y() - desktop.y()) * perUnitY,
               region.width() * perUnitX, region.height() * perUnitY)
            .toAlignedRect()
            .intersected(whole);
    if (cut.isEmpty()) return capture;

    if (cut == whole && isPng) return captured(bytes, cut.size());
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    if (!picture.copy(cut).save(&encoded, "PNG")) {
        capture.status = ScreenCapture::Status::NotEncoded;
        return capture;
    }
    return captured(encoded.data(), cut.size());
}

}  // namespace zuv::platform
