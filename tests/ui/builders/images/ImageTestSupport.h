#pragma once

// Pictures as PNG bytes and files, and waiting on the event loop for downloads.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

namespace zuv::ui::testing {

// A picture of two halves, left and right, as PNG bytes.
inline QByteArray pngBytes(int width, int height, QColor left, QColor right = QColor()) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(left);
    if (right.isValid()) {
        for (int y = 0; y < height; ++y) {
            for (int x = width / 2; x < width; ++x) image.setPixelColor(x, y, right);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline void writeFile(const std::filesystem::path& path, const QByteArray& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

// Runs the event loop until `done` holds or `timeout` passes; true when it held.
inline bool waitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeout.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Runs the event loop for `span`.
inline void spin(std::chrono::milliseconds span) {
    waitUntil([] { return false; }, span);
}

}  // namespace zuv::ui::testing
