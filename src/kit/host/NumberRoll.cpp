#include "kit/host/NumberRoll.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "kit/layout/PreparedText.h"

namespace zuv::kit {
namespace {

// The text a content shows through its wrappers, if it shows one.
const TextContent* textOf(const View& view) {
    const View* at = &view;
    while (isWrapper(at->kind()) && !at->data().children.empty()) at = &at->data().content();
    return at->kind() == ViewKind::Text ? &at->data().as<TextContent>() : nullptr;
}

QString plain(const TextContent& text) {
    QString all;
    for (const TextRun& run : text.runs) all += QString::fromStdString(run.text);
    return all;
}

// The first `length` characters of `text`, in its runs' styles.
TextContent leading(const TextContent& text, std::size_t length) {
    TextContent cut = text;
    cut.runs.clear();
    for (const TextRun& run : text.runs) {
        if (length == 0) break;
        const QString characters = QString::fromStdString(run.text);
        TextRun part = run;
        const auto taken = std::min<std::size_t>(length, std::size_t(characters.size()));
        part.text = characters.left(qsizetype(taken)).toStdString();
        length -= taken;
        cut.runs.push_back(std::move(part));
    }
    return cut;
}

double widthOf(const TextContent& text, const Environment& env) {
    if (text.runs.empty()) return 0;
    return PreparedText::make(text, env, std::nullopt, std::nullopt)->size().width();
}

// Where the changed characters of `content` lie across it, from its left edge.
std::pair<double, double> band(const PlacedView& content, const std::optional<SharedEnds>& ends) {
    const double whole = content.frame.width();
    const PlacedView* placedText = ends ? placedTextOf(content) : nullptr;
    if (!placedText || !placedText->environment) return {0, whole};
    const auto& text = placedText->data().as<TextContent>();
    const auto length = std::size_t(plain(text).size());
    const std::size_t lead = std::min(ends->leading, length);
    const std::size_t trail = std::min(ends->trailing, length - lead);
    const Environment& env = *placedText->environment;
    const double inset = placedText->frame.x() - content.frame.x();
    const double from = inset + widthOf(leading(text, lead), env);
    const double to = inset + widthOf(leading(text, length - trail), env);
    return {from, std::max(from, to)};
}

}  // namespace

const PlacedView* placedTextOf(const PlacedView& placed) {
    const PlacedView* at = &placed;
    while (isWrapper(at->kind()) && !at->children.empty()) at = &at->children.front();
    return at->kind() == ViewKind::Text ? at : nullptr;
}

bool rolls(ContentTransition transition) {
    return transition == ContentTransition::NumericText ||
           transition == ContentTransition::NumericTextDown;
}

std::optional<SharedEnds> sharedEnds(const View& before, const View& after) {
    const TextContent* old = textOf(before);
    const TextContent* now = textOf(after);
    if (!old || !now) return std::nullopt;
    const QString a = plain(*old);
    const QString b = plain(*now);
    const auto shortest = std::size_t(std::min(a.size(), b.size()));
    SharedEnds ends;
    while (ends.leading < shortest && a[qsizetype(ends.leading)] == b[qsizetype(ends.leading)]) {
        ++ends.leading;
    }
    while (ends.trailing < shortest - ends.leading &&
           a[a.size() - 1 - qsizetype(ends.trailing)] ==
               b[b.size() - 1 - qsizetype(ends.trailing)]) {
        ++ends.trailing;
    }
    return ends;
}

Presentation rolling(ContentTransition transition, double progress, const PlacedView& content,
                     const std::optional<SharedEnds>& ends, bool leaving) {
    const double p = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 1;
    // Counting up, digits move up: the old leave through the top, the new
    // come in from below; counting down the other way round.
    const double direction = transition == ContentTransition::NumericTextDown ? 1 : -1;
    const double height = content.frame.height();
    const auto [from, to] = band(content, ends);
    Roll roll;
    roll.from = from;
    roll.to = to;
    roll.shift = leaving ? direction * p * height : -direction * (1 - p) * height;
    roll.opacity = leaving ? 1 - p : p;
    // The characters that stay are drawn once, by the new content.
    roll.showsRest = !leaving;
    Presentation shown;
    shown.roll = roll;
    return shown;
}

}  // namespace zuv::kit
