// "Text": one plain string, or styled segments joined into one text that
// wraps and truncates as a whole. Each build writes its diagnostic line.

#include <utility>

#include "ui/rendering/Builders.h"
#include "ui/rendering/builders/text/TextDiagnostics.h"
#include "ui/rendering/builders/text/TextStyling.h"

namespace zuv::ui {

kit::View build::text(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    const view::TextStyles* styles = p.textStyles();
    kit::TextContent text;
    if (const auto* items = p.attributedStrings(); items && !items->empty()) {
        writeTextDiagnostic(segmentedTextMessage(*items));
        text.runs.reserve(items->size());
        for (const auto& item : *items) text.runs.push_back(segmentRun(item));
        // Only the layout styles and the case reach a segmented text.
        return applyTextViewModifiers(std::move(text), styles);
    }
    writeTextDiagnostic(plainTextMessage(p.content()));
    kit::TextRun& run = text.runs.emplace_back();
    run.text = p.content() ? *p.content() : std::string();
    if (styles) applyCharacterStyles(run, *styles);
    return applyTextViewModifiers(std::move(text), styles);
}

}  // namespace zuv::ui
