#include "ui/StatusBarImages.h"

#include <array>
#include <utility>
#include <variant>

#include "protocol/extensions/ColorExtensions.h"
#include "ui/StatusBarLogo.h"
#include "ui/rendering/modifiers/ViewColors.h"

#include "kit/symbols/SymbolPainter.h"
#include "kit/symbols/SymbolTable.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace zuv::ui {
namespace {

using FullConfig = message::MenuIconConfig::MenuIconFullConfig;

constexpr double kSymbolSide = 18;

kit::FontWeight weightNamed(const std::string& word) {
    static const std::array<std::pair<const char*, kit::FontWeight>, 9> kWeights{{
        {"ultralight", kit::FontWeight::UltraLight},
        {"thin", kit::FontWeight::Thin},
        {"light", kit::FontWeight::Light},
        {"regular", kit::FontWeight::Regular},
        {"medium", kit::FontWeight::Medium},
        {"semibold", kit::FontWeight::Semibold},
        {"bold", kit::FontWeight::Bold},
        {"heavy", kit::FontWeight::Heavy},
        {"black", kit::FontWeight::Black},
    }};
    for (const auto& [name, weight] : kWeights) {
        if (word == name) return weight;
    }
    return kit::FontWeight::Regular;
}

SymbolSizeScale scaleNamed(const std::string& word) {
    if (word == "small") return SymbolSizeScale::Small;
    if (word == "large") return SymbolSizeScale::Large;
    return SymbolSizeScale::Medium;
}

// A colour string as the status icon reads it: named colours from the view
// palette, the label colour (the foreground) for unknown names, and an
// opacity below 1 replacing the alpha.
std::optional<QColor> statusIconColor(const std::string& text) {
    const auto parsed = view::StatusIconColor::fromZuvColor(text);
    QColor color;
    if (const auto* rgba = std::get_if<view::RgbaColor>(&parsed.base)) {
        color = QColor::fromRgbF(float(rgba->red), float(rgba->green), float(rgba->blue),
                                 float(rgba->opacity));
    } else {
        const kit::Color named = zuvColor(text);
        if (named.role != kit::Color::Role::Rgb) return std::nullopt;
        color = QColor::fromRgbF(float(named.red), float(named.green), float(named.blue));
    }
    if (parsed.alpha) color.setAlphaF(float(std::clamp(*parsed.alpha, 0.0, 1.0)));
    return color;
}

// The colours and rendering mode a full configuration draws with; an absent
// colour keeps the foreground.
void configureColors(const FullConfig& config, SymbolLook& look) {
    const std::string mode = config.renderingMode.value_or("");
    const auto color = config.color ? statusIconColor(*config.color) : std::nullopt;
    if (mode == "multicolor") {
        look.mode = kit::SymbolRenderingMode::Multicolor;
    } else if (mode == "hierarchical") {
        look.mode = kit::SymbolRenderingMode::Hierarchical;
        look.color = color;
    } else if (mode == "palette") {
        // Without a colour there is no palette: a template, as if no mode.
        if (!color) return;
        look.mode = kit::SymbolRenderingMode::Palette;
        look.color = color;
        QColor faded = *color;
        faded.setAlphaF(0.5f);
        look.secondary = faded;
    } else {
        // No mode, or an unknown one: a palette of the one colour.
        look.color = color;
    }
}

double symbolSide(SymbolSizeScale scale) {
    switch (scale) {
        case SymbolSizeScale::Small:
            return kSymbolSide * 0.8;
        case SymbolSizeScale::Large:
            return kSymbolSide * 1.2;
        case SymbolSizeScale::Medium:
            break;
    }
    return kSymbolSide;
}

// Drawn as the view kit draws symbols in the popover.
void paintLook(QPainter& painter, const QRectF& square, const SymbolLook& look,
               const QColor& foreground) {
    kit::paintSymbol(painter, square, look.name, look.color.value_or(foreground),
                     {.mode = look.mode, .secondary = look.secondary, .weight = look.weight});
}

}  // namespace

std::optional<SymbolLook> symbolLook(const message::MenuIconConfig& icon) {
    if (const auto* name = std::get_if<std::string>(&icon.form)) {
        if (!kit::lookupSymbol(*name)) return std::nullopt;
        SymbolLook look;
        look.name = *name;
        return look;
    }
    const auto* config = std::get_if<FullConfig>(&icon.form);
    if (!config || !kit::lookupSymbol(config->name)) return std::nullopt;
    SymbolLook look;
    look.name = config->name;
    if (config->weight) look.weight = weightNamed(*config->weight);
    if (config->scale) look.scale = scaleNamed(*config->scale);
    configureColors(*config, look);
    return look;
}

QIcon menuIcon(const message::MenuIconConfig& icon) {
    const auto look = symbolLook(icon);
    if (!look) return {};
    // Template symbols take the text colour of menus and toolbars, light or dark.
    const QColor foreground = QGuiApplication::palette().color(QPalette::WindowText);
    QIcon result;
    for (const int side : {16, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        paintLook(painter, QRectF(0, 0, side, side), *look, foreground);
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

platform::StatusImage symbolImage(const SymbolLook& look) {
    platform::StatusImage image;
    image.size = QSizeF(kSymbolSide, kStatusBarHeight);
    image.paint = [look](QPainter& painter, const QRectF& bounds, const QColor& foreground) {
        // Drawn in proportion to the bar, whatever size the tray asks for.
        const double factor =
            std::min(bounds.width() / kSymbolSide, bounds.height() / kStatusBarHeight);
        const double side = symbolSide(look.scale) * factor;
        paintLook(painter,
                  QRectF(bounds.center() - QPointF(side / 2, side / 2), QSizeF(side, side)), look,
                  foreground);
    };
    return image;
}

platform::StatusImage logoStatusImage() {
    platform::StatusImage image;
    image.size = kStatusLogoSize;
    image.paint = [](QPainter& painter, const QRectF& bounds, const QColor& foreground) {
        const double factor = std::min(bounds.width() / kStatusLogoSize.width(),
                                       bounds.height() / kStatusLogoSize.height());
        const QSizeF drawn = kStatusLogoSize * factor;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(bounds.center() - QPointF(drawn.width() / 2, drawn.height() / 2));
        painter.fillPath(logoPath(QRectF(QPointF(0, 0), drawn)), foreground);
        painter.restore();
    };
    return image;
}

}  // namespace zuv::ui
