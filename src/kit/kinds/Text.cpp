// A text wraps to what it is offered and draws the lines it laid out. A click
// on a linked run opens its address, and the pointer shows a hand over it;
// elsewhere, or while disabled, the text passes the click on to the views below.

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/HostServices.h"
#include "kit/host/KindHosting.h"
#include "kit/input/KindHits.h"
#include "kit/layout/LayoutPass.h"
#include "kit/layout/PreparedText.h"
#include "kit/paint_context/PaintContext.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

QSizeF measureText(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                   const LayoutScope& scope) {
    return pass.text(view, proposal, scope)->size();
}

void placeText(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
               const LayoutScope& scope, PlacedView& out) {
    out.prepared = pass.text(view, proposal, scope);
}

void paintText(QPainter& painter, const PlacedView& placed) {
    if (!placed.prepared) return;
    static_cast<const PreparedText&>(*placed.prepared).draw(painter, placed.frame.topLeft());
}

// Text may run past its frame.
QRectF textReach(const PlacedView& placed, const QRectF& bounds, const QRectF& held) {
    if (!placed.prepared) return unitedBounds(bounds, held);
    const auto& text = static_cast<const PreparedText&>(*placed.prepared);
    return unitedBounds(unitedBounds(bounds, QRectF(placed.frame.topLeft(), text.size())), held);
}

// The link under `point`; none while disabled.
std::string linkUnder(const PlacedView& placed, QPointF point) {
    if (!placed.prepared || placed.environment->disabled) return {};
    return static_cast<const PreparedText&>(*placed.prepared)
        .linkAt(point - placed.frame.topLeft());
}

PressOutcome press(const ControlPress& press) {
    const std::string link = linkUnder(press.placed, press.point);
    if (link.empty()) return PressOutcome::Passed;
    if (const auto& open = hostServices().openLink) open(link);
    return PressOutcome::Taken;
}

// A hand over what a click would open.
std::optional<Qt::CursorShape> cursor(const PlacedView& placed, QPointF point) {
    if (linkUnder(placed, point).empty()) return std::nullopt;
    return Qt::PointingHandCursor;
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

const KindLayout kLayout{measureText, placeText, Sizing::Recomputed};
const KindPainter kPainter{paintText, textReach};
// Disabled text must not swallow a click meant for an enabled handler below.
const KindHosting kHosting{.press = press, .cursor = cursor, .pressedWhenDisabled = true};

}  // namespace

const KindParts kTextKind{kLayout, kPainter, &hits::kSolid, &kHosting, describeText};

}  // namespace zuv::kit::kinds
