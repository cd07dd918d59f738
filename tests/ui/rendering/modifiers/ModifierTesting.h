#pragma once

// Modifiers for tests, read from MessagePack the way frames carry them, and
// pictures of views saved where a person can look at them.

#include <cstdlib>
#include <string>

#include "protocol/ViewModifier.h"
#include "support/MsgpackBuilder.h"

// Qt last: its keyword macros clash with our names.
#include <QDir>
#include <QImage>
#include <QString>

namespace zuv::ui::testing {

using zuv::testing::Mp;

inline view::ViewModifier modifier(const char* type, Mp args = Mp::map({})) {
    return zuv::testing::readAs<view::ViewModifier>(Mp::map({{"type", type}, {"args", args}}));
}

// PNGs go to $ZUV_TEST_PICTURES, or a folder under the temp directory.
inline QString savePicture(const QImage& image, const std::string& name) {
    const char* folder = std::getenv("ZUV_TEST_PICTURES");
    const QString dir = folder ? QString(folder) : QDir::temp().filePath("zuv-ui-pictures");
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(QString::fromStdString(name) + ".png");
    image.save(path);
    return path;
}

// Rendered pixels compared within a few steps of rounding.
inline bool near(QRgb actual, QColor expected, int tolerance = 4) {
    const QColor a = QColor::fromRgba(actual);
    return std::abs(a.red() - expected.red()) <= tolerance &&
           std::abs(a.green() - expected.green()) <= tolerance &&
           std::abs(a.blue() - expected.blue()) <= tolerance &&
           std::abs(a.alpha() - expected.alpha()) <= tolerance;
}

}  // namespace zuv::ui::testing
