#include "kit/layout/PreparedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QTextOption>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "kit/fonts/FontResolver.h"

namespace zuv::kit {

namespace {

// Lines beyond this are never shown; it bounds the work for hostile input.
constexpr int kMaxLines = 10000;
constexpr double kUnbounded = 1e7;

QString applyCase(QString text, TextCase textCase) {
    switch (textCase) {
        case TextCase::Uppercase:
            return text.toUpper();
        case TextCase::Lowercase:
            return text.toLower();
        case TextCase::None:
            break;
    }
    return text;
}

// What QTextCharFormat has no field for; the pieces read them back.
constexpr int kStrikeColorProperty = QTextFormat::UserProperty + 1;
constexpr int kBaselineOffsetProperty = QTextFormat::UserProperty + 2;

QFont fontOf(const TextRun& run, const Environment& env, double scale, double tighten) {
    QFont font = FontResolver::resolve(run.font.value_or(env.font));
    if (run.bold) font.setWeight(QFont::Bold);
    if (run.italic) font.setItalic(true);
    if (run.monospaced) font = FontResolver::monospaced(font);
    font.setPointSizeF(font.pointSizeF() * scale);
    const double spacing = run.kerning + run.tracking - tighten;
    if (spacing != 0 && std::isfinite(spacing))
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

Color colorOf(const TextRun& run, const Environment& env) {
    return run.color.value_or(env.foregroundColor());
}

QTextCharFormat formatOf(const TextRun& run, const Environment& env, double scale, double tighten) {
    QTextCharFormat format;
    format.setFont(fontOf(run, env, scale, tighten));
    const Color color = colorOf(run, env);
    format.setForeground(env.resolve(color));
    if (run.underline) {
        format.setFontUnderline(true);
        format.setUnderlineColor(env.resolve(run.underlineColor.value_or(color)));
    }
    if (run.strikethrough) {
        format.setFontStrikeOut(true);
        format.setProperty(kStrikeColorProperty,
                           env.resolve(run.strikethroughColor.value_or(color)));
    }
    if (run.baselineOffset != 0 && std::isfinite(run.baselineOffset))
        format.setProperty(kBaselineOffsetProperty, run.baselineOffset * scale);
    return format;
}

QGlyphRun shifted(QGlyphRun run, QPointF shift) {
    if (shift == QPointF(0, 0)) return run;
    QList<QPointF> positions = run.positions();
    for (auto& position : positions) position += shift;
    run.setPositions(positions);
    return run;
}

// One run that needs nothing beyond its font and colour: laid out with the
// font alone, which skips building and indexing a format per text.
bool isPlain(const TextContent& content) {
    if (content.runs.size() != 1) return false;
    const TextRun& run = content.runs.front();
    return !run.underline && !run.strikethrough && run.link.empty() &&
           (run.baselineOffset == 0 || !std::isfinite(run.baselineOffset));
}

struct Styled {
    QString text;
    // Empty for a plain text, which is all `baseFont` in `plainColor`.
    QList<QTextLayout::FormatRange> formats;
    QFont baseFont;
    QColor plainColor;
    struct Link {
        int start;
        int length;
        std::string address;
    };
    std::vector<Link> links;
};

Styled styled(const TextContent& content, const Environment& env, double scale, double tighten) {
    Styled out;
    if (isPlain(content)) {
        const TextRun& run = content.runs.front();
        out.text = applyCase(QString::fromStdString(run.text), env.textCase);
        out.baseFont = fontOf(run, env, scale, tighten);
        out.plainColor = env.resolve(colorOf(run, env));
    } else {
        for (const auto& run : content.runs) {
            const QString piece = applyCase(QString::fromStdString(run.text), env.textCase);
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(out.text.size());
            range.length = static_cast<int>(piece.size());
            range.format = formatOf(run, env, scale, tighten);
            if (out.formats.isEmpty()) out.baseFont = range.format.font();
            if (!run.link.empty()) out.links.push_back({range.start, range.length, run.link});
            out.formats.push_back(range);
            out.text += piece;
        }
    }
    out.text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return out;
}

std::unique_ptr<QTextLayout> newLayout(const QString& text, const QFont& font,
                                       const QList<QTextLayout::FormatRange>& formats) {
    auto layout = std::make_unique<QTextLayout>(text, font, FontResolver::referenceDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    if (!formats.isEmpty()) layout->setFormats(formats);
    return layout;
}

QFont fontAt(const Styled& s, int position) {
    for (const auto& range : s.formats) {
        if (position >= range.start && position < range.start + range.length)
            return range.format.font();
    }
    return s.baseFont;
}

// Where the characters of an elided line come from: `rest` is the text from
// `start` on, `cut` is `rest` elided. Kept characters map to their own place;
// the ellipsis stands for what it hides and maps to none.
class ElidedSource {
  public:
    ElidedSource(int start, const QString& rest, const QString& cut)
        : start_(start), restSize_(rest.size()), cutSize_(cut.size()) {
        const qsizetype shorter = std::min(rest.size(), cut.size());
        while (prefix_ < shorter && rest[prefix_] == cut[prefix_]) ++prefix_;
        while (prefix_ + suffix_ < shorter &&
               rest[rest.size() - 1 - suffix_] == cut[cut.size() - 1 - suffix_])
            ++suffix_;
    }

    qsizetype size() const { return cutSize_; }

    // The index in the whole text of the cut's character `i`; none for the ellipsis.
    std::optional<qsizetype> kept(qsizetype i) const {
        if (i < prefix_) return start_ + i;
        if (i >= cutSize_ - suffix_) return start_ + restSize_ - (cutSize_ - i);
        return std::nullopt;
    }

    // The index whose format the cut's character `i` takes: the ellipsis
    // takes the one of the character before it (after it at the head).
    qsizetype styledAs(qsizetype i) const {
        if (const auto index = kept(i)) return *index;
        return start_ + (prefix_ > 0 ? prefix_ - 1 : restSize_ - suffix_);
    }

  private:
    int start_;
    qsizetype restSize_;
    qsizetype cutSize_;
    qsizetype prefix_ = 0;
    qsizetype suffix_ = 0;
};

// Runs of consecutive cut characters that `value` maps alike, as ranges of
// the cut; characters it maps to nothing start no range.
template <class Value, class ValueOf>
std::vector<std::pair<QTextLayout::FormatRange, Value>> cutRanges(const ElidedSource& source,
                                                                  const ValueOf& valueOf) {
    std::vector<std::pair<QTextLayout::FormatRange, Value>> ranges;
    bool extending = false;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const std::optional<Value> value = valueOf(i);
        if (!value) {
            extending = false;
            continue;
        }
        if (extending && ranges.back().second == *value) {
            ++ranges.back().first.length;
            continue;
        }
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(i);
        range.length = 1;
        ranges.push_back({range, *value});
        extending = true;
    }
    return ranges;
}

QList<QTextLayout::FormatRange> elidedFormats(const Styled& s, const ElidedSource& source,
                                              int textSize) {
    auto formatOfCharacter = [&](qsizetype i) -> std::optional<QTextCharFormat> {
        const qsizetype at = std::clamp<qsizetype>(source.styledAs(i), 0, textSize - 1);
        for (const auto& range : s.formats) {
            if (at >= range.start && at < range.start + range.length) return range.format;
        }
        return s.formats.isEmpty() ? QTextCharFormat() : s.formats.back().format;
    };
    QList<QTextLayout::FormatRange> ranges;
    for (auto& [range, format] : cutRanges<QTextCharFormat>(source, formatOfCharacter)) {
        range.format = format;
        ranges.push_back(range);
    }
    return ranges;
}

// The links of an elided line, as ranges of the cut: only the characters
// still shown, so the ellipsis opens nothing.
std::vector<Styled::Link> elidedLinks(const Styled& s, const ElidedSource& source) {
    auto linkOfCharacter = [&](qsizetype i) -> std::optional<std::size_t> {
        const auto at = source.kept(i);
        if (!at) return std::nullopt;
        for (std::size_t link = 0; link < s.links.size(); ++link) {
            const Styled::Link& range = s.links[link];
            if (*at >= range.start && *at < range.start + range.length) return link;
        }
        return std::nullopt;
    };
    std::vector<Styled::Link> links;
    for (const auto& [range, link] : cutRanges<std::size_t>(source, linkOfCharacter)) {
        links.push_back({range.start, range.length, s.links[link].address});
    }
    return links;
}

Qt::TextElideMode elideMode(TruncationMode mode) {
    switch (mode) {
        case TruncationMode::Head:
            return Qt::ElideLeft;
        case TruncationMode::Middle:
            return Qt::ElideMiddle;
        case TruncationMode::Tail:
            break;
    }
    return Qt::ElideRight;
}

}  // namespace

struct TextBuilder {
    // Without `withInk` a text that has no links is only measured: its ink
    // is made from the recipe when it is first drawn.
    static std::shared_ptr<PreparedText> build(const TextContent& content, const Environment& env,
                                               double width, double heightLimit, double scale,
                                               double tighten, bool withInk) {
        auto prepared = std::make_shared<PreparedText>();
        prepared->scale_ = scale;
        const Styled s = styled(content, env, scale, tighten);
        if (s.text.isEmpty()) return prepared;

        prepared->body_ = newLayout(s.text, s.baseFont, s.formats);
        for (const auto& link : s.links) {
            prepared->links_.push_back({link.start, link.length, link.address});
        }
        QTextLayout& body = *prepared->body_;
        const int limit = content.lineLimit.value_or(INT_MAX);
        double y = 0;
        int visible = 0;
        bool more = false;
        body.beginLayout();
        while (true) {
            QTextLine line = body.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(width);
            const bool fitsHeight = visible == 0 || y + line.height() <= heightLimit + 0.5;
            if (visible >= limit || visible >= kMaxLines || !fitsHeight) {
                more = true;
                break;
            }
            line.setPosition(QPointF(0, y));
            y += line.height();
            ++visible;
        }
        body.endLayout();

        double textWidth = 0;
        if (more) {
            // Cut the last visible line from its start to the end of the text.
            const QTextLine last = body.lineAt(visible - 1);
            const int start = last.textStart();
            prepared->bodyLines_ = visible - 1;
            prepared->truncated_ = true;
            prepared->elidedTop_ = last.y();
            QString rest = s.text.mid(start);
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            const QFont font = fontAt(s, start);
            const QString cut = QFontMetricsF(font, FontResolver::referenceDevice())
                                    .elidedText(rest, elideMode(content.truncation), width);
            const ElidedSource source(start, rest, cut);
            prepared->elided_ = newLayout(
                cut, font,
                s.formats.isEmpty() ? s.formats
                                    : elidedFormats(s, source, static_cast<int>(s.text.size())));
            for (auto& link : elidedLinks(s, source)) {
                prepared->elidedLinks_.push_back(
                    {link.start, link.length, std::move(link.address)});
            }
            prepared->elided_->beginLayout();
            QTextLine line = prepared->elided_->createLine();
            if (line.isValid()) {
                line.setLineWidth(kUnbounded);
                line.setPosition(QPointF(0, 0));
                textWidth = line.naturalTextWidth();
            }
            prepared->elided_->endLayout();
        } else {
            prepared->bodyLines_ = visible;
        }
        for (int i = 0; i < prepared->bodyLines_; ++i) {
            textWidth = std::max(textWidth, body.lineAt(i).naturalTextWidth());
        }
        prepared->size_ = QSizeF(std::ceil(textWidth), std::ceil(y));
        if (withInk || !prepared->links_.empty()) {
            prepared->collectPieces(body, prepared->bodyLines_, QPointF(0, 0), s.plainColor);
            if (prepared->elided_) {
                prepared->collectPieces(*prepared->elided_, 1, QPointF(0, prepared->elidedTop_),
                                        s.plainColor);
            }
        } else {
            prepared->recipe_ =
                PreparedText::Recipe{content, env, width, heightLimit, scale, tighten};
        }
        // Only finding links reads the layouts again.
        if (prepared->links_.empty()) {
            prepared->body_.reset();
            prepared->elided_.reset();
        }
        return prepared;
    }
};

namespace {

// What a text's layout depends on.
struct CacheKey {
    TextContent content;
    Font font;
    Color foreground;
    std::optional<Color> tint;  // the accent colour follows it
    TextCase textCase;
    double width;
    double height;
};

// The same, borrowed: a lookup copies nothing.
struct CacheProbe {
    const TextContent& content;
    const Environment& env;
    double width;
    double height;
};

struct CacheKeyHash {
    using is_transparent = void;

    static std::size_t hash(const TextContent& content, const Font& font, double width,
                            double height) {
        std::size_t h = std::hash<double>()(width) ^ (std::hash<double>()(height) << 1);
        for (const auto& run : content.runs) h = h * 31 + std::hash<std::string>()(run.text);
        return h * 31 + std::hash<double>()(font.pointSize());
    }
    std::size_t operator()(const CacheKey& key) const {
        return hash(key.content, key.font, key.width, key.height);
    }
    std::size_t operator()(const CacheProbe& probe) const {
        return hash(probe.content, probe.env.font, probe.width, probe.height);
    }
};

struct CacheKeyEqual {
    using is_transparent = void;

    bool operator()(const CacheKey& a, const CacheKey& b) const {
        return a.width == b.width && a.height == b.height && a.font == b.font &&
               a.foreground == b.foreground && a.tint == b.tint && a.textCase == b.textCase &&
               a.content == b.content;
    }
    bool operator()(const CacheProbe& probe, const CacheKey& key) const {
        return probe.width == key.width && probe.height == key.height &&
               probe.env.font == key.font && probe.env.foregroundColor() == key.foreground &&
               probe.env.tint == key.tint && probe.env.textCase == key.textCase &&
               probe.content == key.content;
    }
    bool operator()(const CacheKey& key, const CacheProbe& probe) const {
        return (*this)(probe, key);
    }
};

using TextCache =
    std::unordered_map<CacheKey, std::shared_ptr<const PreparedText>, CacheKeyHash, CacheKeyEqual>;

// Two generations, each bounded: a text found in the older one moves to the
// newer, and when the newer is full the older is dropped and the newer takes
// its place. Every text a pass shows is thus found again by the next pass, up
// to a generation's size, without tracking use.
constexpr std::size_t kGenerationLimit = 16384;

struct TextGenerations {
    TextCache newer;
    TextCache older;

    void makeRoom() {
        if (newer.size() < kGenerationLimit) return;
        older = std::move(newer);
        newer = TextCache();
    }
};

TextGenerations& cache() {
    thread_local TextGenerations generations;
    return generations;
}

}  // namespace

std::shared_ptr<const PreparedText> PreparedText::make(const TextContent& content,
                                                       const Environment& env,
                                                       std::optional<double> width,
                                                       std::optional<double> height) {
    const double lineWidth = width && std::isfinite(*width) ? std::max(*width, 0.0) : kUnbounded;
    const double heightLimit = height && std::isfinite(*height) ? *height : INFINITY;
    auto& generations = cache();
    const CacheProbe probe{content, env, lineWidth, heightLimit};
    if (const auto found = generations.newer.find(probe); found != generations.newer.end()) {
        return found->second;
    }
    if (const auto found = generations.older.find(probe); found != generations.older.end()) {
        auto entry = generations.older.extract(found);
        auto made = entry.mapped();
        generations.makeRoom();
        generations.newer.insert(std::move(entry));
        return made;
    }
    auto made = build(content, env, lineWidth, heightLimit);
    generations.makeRoom();
    generations.newer.emplace(CacheKey{content, env.font, env.foregroundColor(), env.tint,
                                       env.textCase, lineWidth, heightLimit},
                              made);
    return made;
}

std::shared_ptr<const PreparedText> PreparedText::build(const TextContent& content,
                                                        const Environment& env, double lineWidth,
                                                        double heightLimit) {
    auto best = TextBuilder::build(content, env, lineWidth, heightLimit, 1, 0, false);
    if (!best->truncated()) return best;
    if (content.allowsTightening) {
        auto tight = TextBuilder::build(content, env, lineWidth, heightLimit, 1, 0.5, false);
        if (!tight->truncated()) return tight;
    }
    const double minimum = content.minimumScaleFactor;
    if (minimum >= 1) return best;
    // The largest scale at which the text fits, found by halving the interval.
    double lo = minimum, hi = 1;
    auto atLow = TextBuilder::build(content, env, lineWidth, heightLimit, lo, 0, false);
    if (atLow->truncated()) return atLow;
    for (int i = 0; i < 7; ++i) {
        const double mid = (lo + hi) / 2;
        auto attempt = TextBuilder::build(content, env, lineWidth, heightLimit, mid, 0, false);
        if (attempt->truncated()) {
            hi = mid;
        } else {
            lo = mid;
            atLow = attempt;
        }
    }
    return atLow;
}

void PreparedText::collectPieces(const QTextLayout& layout, int lines, QPointF offset,
                                 const QColor& plainColor) {
    const auto formats = layout.formats();
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = layout.lineAt(i);
        if (formats.isEmpty()) {
            for (QGlyphRun run : line.glyphRuns()) {
                pieces_.push_back({shifted(std::move(run), offset), plainColor});
            }
            continue;
        }
        for (const auto& range : formats) {
            const int from = std::max(range.start, line.textStart());
            const int to =
                std::min(range.start + range.length, line.textStart() + line.textLength());
            if (to <= from) continue;
            const QTextCharFormat& format = range.format;
            const QColor color = format.foreground().color();
            const QPointF shift =
                offset - QPointF(0, format.doubleProperty(kBaselineOffsetProperty));
            for (QGlyphRun run : line.glyphRuns(from, to - from)) {
                // The painter would draw these lines at the wrong place; ours follow.
                run.setStrikeOut(false);
                run.setUnderline(false);
                pieces_.push_back({shifted(std::move(run), shift), color});
            }
            collectDecorations(line, from, to, format, shift);
        }
    }
}

void PreparedText::collectDecorations(const QTextLine& line, int from, int to,
                                      const QTextCharFormat& format, QPointF shift) {
    if (!format.fontStrikeOut() && !format.fontUnderline()) return;
    const QFontMetricsF metrics(format.font(), FontResolver::referenceDevice());
    const double left = line.cursorToX(from) + shift.x();
    const double right = line.cursorToX(to) + shift.x();
    const double baseline = line.y() + line.ascent() + shift.y();
    const double width = std::max(1.0, metrics.lineWidth());
    // Whole points between the line's edges keep a thin line crisp.
    auto add = [&](double y, const QColor& color) {
        const double crisp = std::round(y - width / 2) + width / 2;
        decorations_.push_back({QLineF(left, crisp, right, crisp), color, width});
    };
    if (format.fontUnderline()) {
        const QColor color = format.underlineColor().isValid() ? format.underlineColor()
                                                               : format.foreground().color();
        add(baseline + metrics.underlinePos() + width / 2, color);
    }
    if (format.fontStrikeOut()) {
        const QVariant color = format.property(kStrikeColorProperty);
        add(baseline - metrics.strikeOutPos(),
            color.isValid() ? color.value<QColor>() : format.foreground().color());
    }
}

std::string PreparedText::linkOn(const QTextLine& line, QPointF point,
                                 const std::vector<LinkRange>& links) {
    if (point.y() < line.y() || point.y() >= line.y() + line.height()) return {};
    if (point.x() < line.x() || point.x() > line.x() + line.naturalTextWidth()) return {};
    const int at = line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
    for (const LinkRange& link : links) {
        if (at >= link.start && at < link.start + link.length) return link.address;
    }
    return {};
}

std::string PreparedText::linkAt(QPointF point) const {
    if (links_.empty()) return {};
    for (int i = 0; i < bodyLines_; ++i) {
        const QTextLine line = body_->lineAt(i);
        if (point.y() < line.y() + line.height()) return linkOn(line, point, links_);
    }
    if (!elided_ || elided_->lineCount() == 0) return {};
    // The elided line is laid out on its own, from its top.
    return linkOn(elided_->lineAt(0), point - QPointF(0, elidedTop_), elidedLinks_);
}

void PreparedText::makeInk() const {
    std::call_once(inkMade_, [this] {
        if (!recipe_) return;
        const Recipe& r = *recipe_;
        const auto full = TextBuilder::build(r.content, r.environment, r.width, r.heightLimit,
                                             r.scale, r.tighten, true);
        pieces_ = std::move(full->pieces_);
        decorations_ = std::move(full->decorations_);
        recipe_.reset();
    });
}

void PreparedText::draw(QPainter& painter, QPointF origin) const {
    makeInk();
    if (pieces_.empty() && decorations_.empty()) return;
    const QPen before = painter.pen();
    QColor current;
    for (const auto& piece : pieces_) {
        if (piece.color != current || current == QColor()) {
            current = piece.color;
            painter.setPen(current);
        }
        painter.drawGlyphRun(origin, piece.run);
    }
    for (const auto& decoration : decorations_) {
        painter.setPen(QPen(decoration.color, decoration.width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(decoration.line.translated(origin));
    }
    painter.setPen(before);
}

std::optional<std::vector<PreparedText::GlyphOutline>> PreparedText::glyphOutlines() const {
    makeInk();
    if (!decorations_.empty()) return std::nullopt;
    std::vector<GlyphOutline> outlines;
    for (const auto& piece : pieces_) {
        const QRawFont font = piece.run.rawFont();
        const auto indexes = piece.run.glyphIndexes();
        const auto positions = piece.run.positions();
        for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
            outlines.push_back(
                {font.pathForGlyph(indexes[i]).translated(positions[i]), piece.color});
        }
    }
    return outlines;
}

}  // namespace zuv::kit
