// The leaves: texts, images, colours, shapes, gradients, spacers, dividers
// and materials.

#include <variant>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/input/KindHits.h"
#include "kit/kinds/KindHooks.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/KindPainters.h"
#include "kit/values/Describe.h"

namespace zuv::kit {
namespace {

std::string describeFill(const ShapeFill& fill) {
    if (std::holds_alternative<Color>(fill)) return std::get<Color>(fill).describe();
    if (const auto* gradient = std::get_if<GradientFill>(&fill)) {
        return "{" + gradient->describe() + "}";
    }
    return "foreground";
}

std::string describeRun(const TextRun& run) {
    Fields fields;
    if (run.font) fields.add("font", "{" + run.font->describe() + "}");
    if (run.color) fields.add("color", run.color->describe());
    fields.flag("bold", run.bold).flag("italic", run.italic).flag("monospaced", run.monospaced);
    fields.flag("monospacedDigit", run.monospacedDigit);
    fields.flag("strikethrough", run.strikethrough).flag("underline", run.underline);
    if (run.kerning != 0) fields.add("kerning", run.kerning);
    if (run.tracking != 0) fields.add("tracking", run.tracking);
    if (run.baselineOffset != 0) fields.add("baselineOffset", run.baselineOffset);
    if (!run.link.empty()) fields.addQuoted("link", run.link);
    const std::string styles = fields.text();
    return quoted(run.text) + (styles.empty() ? "" : "{" + styles + "}");
}

std::string describeText(const ViewData& view) {
    const auto& text = view.as<TextContent>();
    std::string line;
    for (const auto& run : text.runs) line += (line.empty() ? "" : " + ") + describeRun(run);
    Fields fields;
    if (text.lineLimit) fields.add("lineLimit", static_cast<double>(*text.lineLimit));
    static const char* const modes[] = {"head", "middle", "tail"};
    if (text.truncation != TruncationMode::Tail) {
        fields.add("truncation", modes[static_cast<int>(text.truncation)]);
    }
    if (text.minimumScaleFactor != 1) fields.add("minimumScale", text.minimumScaleFactor);
    fields.flag("tightening", text.allowsTightening);
    return fields.text().empty() ? line : line + " " + fields.text();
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

std::string describeColor(const ViewData& view) {
    return view.as<ColorContent>().color.describe();
}

std::string describeShape(const ViewData& view) {
    const auto& shape = view.as<ShapeContent>();
    Fields fields;
    fields.add("shape", "{" + shape.shape.describe() + "}");
    if (shape.fill) fields.add("fill", describeFill(*shape.fill));
    if (shape.stroke) {
        fields.add("stroke",
                   (shape.stroke->color ? shape.stroke->color->describe() : "foreground") + "/" +
                       formatNumber(shape.stroke->width));
    }
    if (shape.trimFrom != 0 || shape.trimTo != 1) {
        fields.add("trim", formatNumber(shape.trimFrom) + "..." + formatNumber(shape.trimTo));
    }
    if (shape.rotationDegrees != 0) fields.add("rotation", shape.rotationDegrees);
    return fields.text();
}

std::string describeGradient(const ViewData& view) {
    return view.as<GradientContent>().fill.describe();
}

std::string describeSpacer(const ViewData& view) {
    return Fields().add("minLength", view.as<SpacerContent>().minLength).text();
}

std::string describeMaterial(const ViewData& view) {
    const auto& effect = view.as<VisualEffectContent>();
    static const char* const names[] = {"headerView",
                                        "menu",
                                        "popover",
                                        "sidebar",
                                        "fullScreenUI",
                                        "hud",
                                        "sheet",
                                        "windowBackground",
                                        "contentBackground",
                                        "underWindowBackground",
                                        "underPageBackground",
                                        "titlebar",
                                        "selection"};
    return Fields()
        .add("material", names[static_cast<int>(effect.material)])
        .add("blending", effect.withinWindow ? "withinWindow" : "behindWindow")
        .flag("emphasized", effect.emphasized)
        .add("cornerRadius", effect.cornerRadius)
        .text();
}

}  // namespace

namespace kinds {

const KindParts kEmptyKind{layouts::kEmpty, painters::kNothing, nullptr, nullptr};
const KindParts kTextKind{layouts::kText, painters::kText, &hits::kSolid, &kText, describeText};
const KindParts kImageKind{layouts::kImage, painters::kImage, &hits::kSolid, nullptr,
                           describeImage};
const KindParts kColorKind{layouts::kGreedy, painters::kColor, &kColorHits, &kColor, describeColor};
const KindParts kShapeKind{layouts::kGreedy, painters::kShape, &kShapeHits, nullptr, describeShape};
const KindParts kGradientKind{layouts::kGreedy, painters::kGradient, &hits::kSolid, nullptr,
                              describeGradient};
const KindParts kSpacerKind{layouts::kSpacer, painters::kNothing, nullptr, nullptr, describeSpacer};
const KindParts kDividerKind{layouts::kDivider, painters::kDivider, &hits::kSolid, nullptr};
const KindParts kVisualEffectKind{layouts::kGreedy, painters::kVisualEffect, &hits::kSolid, nullptr,
                                  describeMaterial};

}  // namespace kinds
}  // namespace zuv::kit
