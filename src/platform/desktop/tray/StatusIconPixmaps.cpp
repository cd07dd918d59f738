#include "platform/desktop/tray/StatusIconPixmaps.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <QPainter>
#include <QPixmap>

namespace zuv::platform {
namespace {

QPixmap drawn(const StatusImage& image, const QColor& foreground, int height, qreal ratio) {
    // The width follows the image's proportions (a title makes it wider).
    // Very wide drawings are capped; trays squeeze icons anyway.
    const qreal natural = image.isEmpty() ? 1.0 : image.size.width() / image.size.height();
    const qreal aspect = std::isfinite(natural) ? std::clamp(natural, 0.0625, 16.0) : 1.0;
    const int width = std::max(1, int(std::lround(height * aspect)));
    QPixmap pixmap(QSize(width, height) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    if (!image.isEmpty()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The drawing is made for its natural size; scale it to this one.
        painter.scale(width / image.size.width(), height / image.size.height());
        image.paint(painter, QRectF(QPointF(0, 0), image.size), foreground);
    }
    return pixmap;
}

QImage centredInSquare(const QImage& image) {
    const int side = std::max(image.width(), image.height());
    if (image.width() == side && image.height() == side) return image;
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage((side - image.width()) / 2, (side - image.height()) / 2, image);
    return square;
}

}  // namespace

QIcon statusIcon(const StatusImage& image, const QColor& foreground) {
    QIcon icon;
    for (const int height : kStatusIconHeights) {
        for (const qreal ratio : {1.0, 2.0})
            icon.addPixmap(drawn(image, foreground, height, ratio));
    }
    return icon;
}

std::vector<QImage> squareStatusImages(const StatusImage& image, const QColor& foreground) {
    std::set<int> pixelHeights;
    for (const int height : kStatusIconHeights) {
        for (const int ratio : {1, 2}) pixelHeights.insert(height * ratio);
    }
    std::vector<QImage> images;
    for (const int height : pixelHeights)
        images.push_back(centredInSquare(drawn(image, foreground, height, 1.0).toImage()));
    return images;
}

}  // namespace zuv::platform
