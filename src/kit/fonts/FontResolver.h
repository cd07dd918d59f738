#pragma once

// Turns font descriptions into QFonts. One point is one layout unit: fonts are
// sized in points and measured against a 72 dpi reference device.

#include <QFont>
#include <QString>

#include "kit/values/Font.h"

class QPaintDevice;

namespace zuv::kit {

class FontResolver {
  public:
    // Text styles give their size and weight; a custom family that is not
    // installed or registered gives the system font at the size and weight.
    static QFont resolve(const Font& font);

    // Qt quietly substitutes missing families, so existence is asked of the
    // font database itself (installed and application fonts).
    static bool familyExists(const QString& family);

    static QFont::Weight qtWeight(FontWeight weight);
    static QFont monospaced(const QFont& base);

    // The device text is laid out against: 72 dpi, so points equal pixels.
    static QPaintDevice* referenceDevice();
};

}  // namespace zuv::kit
