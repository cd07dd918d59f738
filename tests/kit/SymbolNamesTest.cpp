// Every name the symbol table maps draws ink; names outside it draw nothing
// and take no space. The test also leaves contact sheets of the whole table
// (symbols-<page>.png in the test's temporary folder) for a person to check
// that each glyph fits its name.

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <set>
#include <string>

#include "kit/symbols/SymbolPainter.h"
#include "kit/symbols/SymbolTable.h"

namespace zuv::kit {
namespace {

constexpr int kGlyph = 28;

int inkOf(const std::string& name) {
    QImage image(kGlyph, kGlyph, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintSymbol(painter, QRectF(0, 0, kGlyph, kGlyph), name, Qt::black);
    painter.end();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    }
    return inked;
}

TEST(SymbolNames, EveryMappedNameDrawsInk) {
    const auto& names = symbolNames();
    EXPECT_GT(names.size(), 500U);
    for (const auto name : names) {
        EXPECT_TRUE(lookupSymbol(name)) << name << ": its glyph or icon is not there";
        EXPECT_GT(inkOf(std::string(name)), 12) << name;
    }
    const std::set<std::string_view> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size()) << "a name is mapped twice";
}

TEST(SymbolNames, NamesOutsideTheTableGiveTheEmptyImage) {
    for (const char* name : {"", "no.such.symbol", "star.fill.nonsense", "STAR.FILL", "star.",
                             " star", "# Arrows", "arrow_upward", "adwaita:folder-symbolic"}) {
        EXPECT_FALSE(lookupSymbol(name)) << name;
        EXPECT_EQ(inkOf(name), 0) << name;
    }
}

// Pages of 10 × 30 cells, each a glyph and its name.
TEST(SymbolNames, ContactSheetsShowEveryGlyphBesideItsName) {
    constexpr int kColumns = 10, kRows = 30, kCellWidth = 150, kCellHeight = 40;
    const auto& names = symbolNames();
    const std::size_t perPage = kColumns * kRows;
    for (std::size_t first = 0; first < names.size(); first += perPage) {
        QImage sheet(kColumns * kCellWidth, kRows * kCellHeight, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        QFont label = painter.font();
        label.setPixelSize(9);
        painter.setFont(label);
        for (std::size_t i = first; i < std::min(names.size(), first + perPage); ++i) {
            const int cell = int(i - first);
            const QPointF origin((cell % kColumns) * kCellWidth, (cell / kColumns) * kCellHeight);
            paintSymbol(painter, QRectF(origin + QPointF(2, 6), QSizeF(kGlyph, kGlyph)),
                        std::string(names[i]), QColor(20, 20, 120));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(origin + QPointF(kGlyph + 6, 0),
                                    QSizeF(kCellWidth - kGlyph - 8, kCellHeight)),
                             Qt::AlignVCenter | Qt::TextWrapAnywhere,
                             QString::fromUtf8(names[i].data(), qsizetype(names[i].size())));
        }
        painter.end();
        const QString path = QString::fromStdString(::testing::TempDir()) +
                             QStringLiteral("symbols-%1.png").arg(first / perPage + 1);
        EXPECT_TRUE(sheet.save(path)) << path.toStdString();
    }
}

}  // namespace
}  // namespace zuv::kit
