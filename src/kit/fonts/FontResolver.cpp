#include "kit/fonts/FontResolver.h"

#include <QFontDatabase>
#include <QImage>
#include <array>

namespace zuv::kit {

QFont::Weight FontResolver::qtWeight(FontWeight weight) {
    static constexpr std::array<QFont::Weight, kFontWeightCount> weights{
        QFont::Thin,     QFont::ExtraLight, QFont::Light,     QFont::Normal, QFont::Medium,
        QFont::DemiBold, QFont::Bold,       QFont::ExtraBold, QFont::Black};
    return weights[static_cast<int>(weight)];
}

bool FontResolver::familyExists(const QString& family) {
    if (family.isEmpty()) return false;
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QFont FontResolver::resolve(const Font& font) {
    QFont resolved = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (font.kind == Font::Kind::Custom) {
        const QString family = QString::fromStdString(font.family);
        if (familyExists(family)) {
            resolved = QFont(family);
        }
    }
    resolved.setPointSizeF(font.pointSize());
    resolved.setWeight(qtWeight(font.effectiveWeight()));
    resolved.setItalic(font.italic);
    return font.monospaced ? monospaced(resolved) : resolved;
}

QFont FontResolver::monospaced(const QFont& base) {
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(base.pointSizeF());
    fixed.setWeight(base.weight());
    fixed.setItalic(base.italic());
    return fixed;
}

QPaintDevice* FontResolver::referenceDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMeter = qRound(72 / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

}  // namespace zuv::kit
