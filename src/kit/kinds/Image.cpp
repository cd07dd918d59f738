// An image shows a symbol at the size of the font around it, or a picture
// at its own size, resizable ones fitted to or filling what they are offered.

#include <algorithm>
#include <cmath>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/input/KindHits.h"
#include "kit/layout/LayoutPass.h"
#include "kit/paint_context/PaintContext.h"
#include "kit/symbols/SymbolPainter.h"
#include "kit/symbols/SymbolTable.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

double symbolSide(const ImageContent& image, const Environment& env) {
    static constexpr double scales[] = {0.8, 1.0, 1.3};
    const double scale = image.symbolScale ? scales[static_cast<int>(*image.symbolScale)] : 1.0;
    return std::ceil(env.font.pointSize() * 1.2 * scale);
}

QSizeF fitted(QSizeF natural, ProposedSize proposal, ContentMode mode) {
    if (mode == ContentMode::Natural) {
        return {proposal.width.value_or(natural.width()),
                proposal.height.value_or(natural.height())};
    }
    // Scale factors each finite proposed axis asks for; fit takes the smaller, fill the larger.
    std::optional<double> factor;
    bool unbounded = false;
    for (const auto& [offered, length] : {std::pair{proposal.width, natural.width()},
                                          std::pair{proposal.height, natural.height()}}) {
        if (!offered) continue;
        if (!std::isfinite(*offered)) {
            unbounded = true;
            continue;
        }
        const double f = *offered / length;
        factor = !factor                    ? f
                 : mode == ContentMode::Fit ? std::min(*factor, f)
                                            : std::max(*factor, f);
    }
    if (!factor) return unbounded ? QSizeF(INFINITY, INFINITY) : natural;
    return natural * *factor;
}

QSizeF measureImage(LayoutPass&, const ViewData& view, ProposedSize proposal,
                    const LayoutScope& scope) {
    const auto& image = view.as<ImageContent>();
    if (!image.symbolName.empty()) {
        if (!lookupSymbol(image.symbolName)) return {0, 0};
        const double side = symbolSide(image, *scope.environment);
        return {side, side};
    }
    if (!image.picture || image.picture->isNull()) return {0, 0};
    const QSizeF natural = image.picture->deviceIndependentSize();
    if (!image.resizable || natural.isEmpty()) return natural;
    return fitted(natural, proposal, image.contentMode);
}

void paintImage(QPainter& painter, const PlacedView& placed) {
    const auto& image = placed.data().as<ImageContent>();
    if (!image.symbolName.empty()) {
        const Environment& env = *placed.environment;
        paintSymbol(painter, placed.frame, image.symbolName, env.resolve(env.foregroundColor()),
                    {.mode = image.symbolRenderingMode.value_or(SymbolRenderingMode::Monochrome),
                     .secondary = std::nullopt,
                     .weight = image.symbolWeight.value_or(FontWeight::Regular)});
        return;
    }
    if (!image.picture || image.picture->isNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, image.interpolation);
    painter.drawImage(placed.frame, *image.picture);
    painter.restore();
}

std::string describeImage(const ViewData& view) {
    const auto& image = view.as<ImageContent>();
    static const char* const modes[] = {"natural", "fit", "fill"};
    static const char* const scales[] = {"small", "medium", "large"};
    static const char* const renderings[] = {"monochrome", "hierarchical", "palette", "multicolor"};
    Fields fields;
    if (!image.symbolName.empty()) {
        fields.addQuoted("symbol", image.symbolName);
    } else if (image.picture) {
        fields.add("picture", std::to_string(image.picture->width()) + "x" +
                                  std::to_string(image.picture->height()));
    }
    fields.flag("resizable", image.resizable);
    if (image.contentMode != ContentMode::Natural) {
        fields.add("mode", modes[static_cast<int>(image.contentMode)]);
    }
    fields.flag("noInterpolation", !image.interpolation);
    if (image.symbolWeight) fields.add("weight", describe(*image.symbolWeight));
    if (image.symbolScale) fields.add("scale", scales[static_cast<int>(*image.symbolScale)]);
    if (image.symbolRenderingMode) {
        fields.add("rendering", renderings[static_cast<int>(*image.symbolRenderingMode)]);
    }
    return fields.text();
}

const KindLayout kLayout{measureImage, placeNothing, Sizing::Recomputed};
const KindPainter kPainter{paintImage};

}  // namespace

const KindParts kImageKind{kLayout, kPainter, &hits::kSolid, nullptr, describeImage};

}  // namespace zuv::kit::kinds
