#pragma once

// The images of the status item and of menu items: named symbols with the
// look a full configuration asks for, and the logo.

#include <optional>
#include <string>

#include "protocol/MenuIconConfig.h"

#include "kit/symbols/SymbolPainter.h"
#include "platform/desktop/StatusItem.h"

#include <QColor>
#include <QIcon>

namespace zuv::ui {

enum class SymbolSizeScale { Small, Medium, Large };

// A symbol as it will be drawn, by the view kit's symbol painter. An absent
// colour is the panel's (or menu's) foreground: the symbol is a template then.
struct SymbolLook {
    std::string name;
    kit::FontWeight weight = kit::FontWeight::Regular;
    SymbolSizeScale scale = SymbolSizeScale::Medium;
    std::optional<QColor> color;
    kit::SymbolRenderingMode mode = kit::SymbolRenderingMode::Monochrome;
    std::optional<QColor> secondary;  // palette's second colour

    bool operator==(const SymbolLook&) const = default;
};

// The symbol an icon names, or none: for the view form and for names the
// symbol table does not hold. Words are compared exactly.
std::optional<SymbolLook> symbolLook(const message::MenuIconConfig& icon);

// The image of a menu item: empty where symbolLook() gives none.
QIcon menuIcon(const message::MenuIconConfig& icon);

// The bar's height, and the logo's size on it.
inline constexpr double kStatusBarHeight = 22;
inline constexpr QSizeF kStatusLogoSize{15, 18};

platform::StatusImage symbolImage(const SymbolLook& look);
platform::StatusImage logoStatusImage();

}  // namespace zuv::ui
