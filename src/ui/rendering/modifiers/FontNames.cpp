#include "ui/rendering/modifiers/FontNames.h"

#include <QString>

#include "kit/fonts/FontResolver.h"
#include "protocol/extensions/StringExtensions.h"
#include "ui/FontManager.h"
#include "ui/rendering/BuildInputs.h"
#include "ui/rendering/modifiers/Limits.h"
#include "ui/rendering/modifiers/NameTable.h"

namespace zuv::ui {

namespace {

using kit::FontWeight;
using kit::TextStyle;

// The fonts registered when a build looked a font up by name.
class FontsInput final : public BuildInput {
  public:
    explicit FontsInput(std::uint64_t registrations) : registrations_(registrations) {}
    bool unchanged() const override {
        return FontManager::shared().registrations() == registrations_;
    }

    // One for all lookups while no font arrives.
    static std::shared_ptr<const FontsInput> now() {
        static std::shared_ptr<const FontsInput> last;
        const std::uint64_t registrations = FontManager::shared().registrations();
        if (!last || last->registrations_ != registrations) {
            last = std::make_shared<const FontsInput>(registrations);
        }
        return last;
    }

  private:
    std::uint64_t registrations_;
};

constexpr Names<TextStyle, kit::kTextStyleCount> kTextStyles{{
    {"largetitle", TextStyle::LargeTitle},
    {"title", TextStyle::Title},
    {"title2", TextStyle::Title2},
    {"title3", TextStyle::Title3},
    {"headline", TextStyle::Headline},
    {"subheadline", TextStyle::Subheadline},
    {"body", TextStyle::Body},
    {"callout", TextStyle::Callout},
    {"caption", TextStyle::Caption},
    {"caption2", TextStyle::Caption2},
    {"footnote", TextStyle::Footnote},
}};

constexpr Names<FontWeight, kit::kFontWeightCount> kWeights{{
    {"ultralight", FontWeight::UltraLight},
    {"thin", FontWeight::Thin},
    {"light", FontWeight::Light},
    {"regular", FontWeight::Regular},
    {"medium", FontWeight::Medium},
    {"semibold", FontWeight::Semibold},
    {"bold", FontWeight::Bold},
    {"heavy", FontWeight::Heavy},
    {"black", FontWeight::Black},
}};

}  // namespace

kit::FontWeight zuvFontWeight(const std::string* name) {
    if (!name) return FontWeight::Regular;
    return lookup(kWeights, lowercased(*name)).value_or(FontWeight::Regular);
}

kit::Font zuvFont(std::string_view name, std::optional<double> size, const std::string* weight,
                  const std::string* path) {
    // A file not registered yet is tried again (and said so) at every build.
    if (path && !FontManager::shared().registerFont(*path)) noteBuildRepeats();
    if (const auto style = lookup(kTextStyles, lowercased(name))) {
        return kit::Font::textStyle(*style);
    }
    if (!size) return kit::Font::textStyle(TextStyle::Body);
    const double points = limits::length(*size);
    const std::string given(name);
    noteBuildInput(FontsInput::now());
    const std::string resolved = FontManager::shared().resolvedFontName(given);
    for (const std::string* family : {&resolved, &given}) {
        if (kit::FontResolver::familyExists(QString::fromStdString(*family))) {
            return kit::Font::custom(*family, points);
        }
    }
    return kit::Font::system(points, zuvFontWeight(weight));
}

}  // namespace zuv::ui
