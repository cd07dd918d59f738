#pragma once

// The driver's text styles on kit texts. Character styles (shared by whole
// texts and single segments) go onto a run; the layout styles go onto the
// text; the letter case is an environment layer around it. Names of
// truncation modes and cases match after lowercasing.

#include <string>

#include "protocol/ViewNode.h"

#include "kit/Description.h"

namespace zuv::ui {

// "head", "middle"; anything else is the tail.
kit::TruncationMode truncationModeNamed(const std::string& name);
// "uppercase", "lowercase"; anything else is explicitly no case.
kit::TextCase textCaseNamed(const std::string& name);

// Bold to baseline offset, of a whole text or a segment: flags only when
// true, numbers only when present; line colours only with their line.
void applyCharacterStyles(kit::TextRun& run, const view::CharacterStyles& styles);

// One segment: its content verbatim, its font (a named font, else the system
// font at a size), its colour, then its character styles.
kit::TextRun segmentRun(const view::AttributedStringItem& item);

// The text with the layout styles and, outermost, the letter case; absent
// styles leave the text bare.
kit::View applyTextViewModifiers(kit::TextContent text, const view::TextStyles* styles);

}  // namespace zuv::ui
