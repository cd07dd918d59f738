#include "ui/rendering/builders/images/ImageStyling.h"

#include <array>
#include <optional>
#include <string_view>

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/modifiers/FontNames.h"
#include "ui/rendering/modifiers/Limits.h"

namespace zuv::ui {

namespace {

template <class Value>
struct Named {
    std::string_view name;
    Value value;
};

constexpr std::array<Named<kit::SymbolRenderingMode>, 4> kRenderingModes{{
    {"monochrome", kit::SymbolRenderingMode::Monochrome},
    {"hierarchical", kit::SymbolRenderingMode::Hierarchical},
    {"palette", kit::SymbolRenderingMode::Palette},
    {"multicolor", kit::SymbolRenderingMode::Multicolor},
}};

constexpr std::array<Named<kit::SymbolScale>, 3> kScales{{
    {"small", kit::SymbolScale::Small},
    {"medium", kit::SymbolScale::Medium},
    {"large", kit::SymbolScale::Large},
}};

template <class Value, std::size_t N>
std::optional<Value> lookup(const std::array<Named<Value>, N>& table,
                            const std::optional<std::string>& word) {
    if (!word) return std::nullopt;
    const std::string name = lowercased(*word);
    for (const auto& entry : table) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

const std::string* weightName(const view::ImageStyles& styles) {
    return styles.symbolWeight ? &*styles.symbolWeight : nullptr;
}

}  // namespace

kit::View symbolImage(const std::string& name, const view::ImageStyles* styles) {
    kit::ImageContent content;
    content.symbolName = name;
    if (styles) {
        content.symbolRenderingMode = lookup(kRenderingModes, styles->symbolRenderingMode);
        content.symbolScale = lookup(kScales, styles->symbolScale);
        if (content.symbolScale || styles->symbolWeight) {
            content.symbolWeight = zuvFontWeight(weightName(*styles));
        }
    }
    return kit::image(std::move(content));
}

kit::View pictureImage(Picture picture, const view::ImageStyles* styles) {
    kit::ImageContent content;
    content.picture = std::move(picture);
    if (!styles) return kit::image(std::move(content));
    content.resizable = styles->resizable.value_or(false);
    content.contentMode = styles->scaledToFit.value_or(false)    ? kit::ContentMode::Fit
                          : styles->scaledToFill.value_or(false) ? kit::ContentMode::Fill
                                                                 : kit::ContentMode::Natural;
    // Unsmoothed whenever asked, fitted or filled alike: a pixel-art picture
    // stays crisp at any size.
    content.interpolation = styles->antialiased.value_or(true);
    kit::View view = kit::image(std::move(content));
    if (styles->blur && *styles->blur > 0) view = view.blur(limits::blurRadius(*styles->blur));
    return view;
}

kit::View imagePlaceholder() {
    return kit::symbol("photo").foregroundColor(kit::Color::secondary());
}

kit::View imageLoadingIndicator() {
    return kit::progress({});
}

}  // namespace zuv::ui
