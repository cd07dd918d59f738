#pragma once

// Text laid out for one width: the lines that fit, and a last line cut short
// with an ellipsis when the text does not fit its line limit or height.

#include <QColor>
#include <QGlyphRun>
#include <QLineF>
#include <QPainterPath>
#include <QSizeF>
#include <QTextLayout>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "kit/Contents.h"
#include "kit/Environment.h"
#include "kit/layout/PlacedView.h"

class QPainter;

namespace zuv::kit {

class PreparedText : public Prepared {
  public:
    // `width` and `height` absent (or infinite): as wide and tall as the text likes.
    static std::shared_ptr<const PreparedText> make(const TextContent& content,
                                                    const Environment& environment,
                                                    std::optional<double> width,
                                                    std::optional<double> height);

    QSizeF size() const { return size_; }
    int lineCount() const { return bodyLines_ + (truncated_ ? 1 : 0); }
    bool truncated() const { return truncated_; }
    double scale() const { return scale_; }

    void draw(QPainter& painter, QPointF origin) const;

    // Each glyph's outline from the text's top left, in its colour and in
    // reading order; none for text with lines drawn under or through it.
    struct GlyphOutline {
        QPainterPath path;
        QColor color;
    };
    std::optional<std::vector<GlyphOutline>> glyphOutlines() const;

    // The link of the run under `point` (from the text's top left), empty
    // when there is none. In a line cut short, only what is shown counts.
    std::string linkAt(QPointF point) const;

  private:
    static std::shared_ptr<const PreparedText> build(const TextContent& content,
                                                     const Environment& env, double lineWidth,
                                                     double heightLimit);

    // Shaped once: painting only draws the glyph runs in their colours.
    struct Piece {
        QGlyphRun run;
        QColor color;
    };
    // Underlines and strikethroughs, in the colours their runs ask for.
    struct Decoration {
        QLineF line;
        QColor color;
        double width;
    };
    // A layout without formats is a plain text, all in `plainColor`.
    void collectPieces(const QTextLayout& layout, int lines, QPointF offset,
                       const QColor& plainColor);
    void collectDecorations(const QTextLine& line, int from, int to, const QTextCharFormat& format,
                            QPointF shift);

    struct LinkRange {
        int start = 0;
        int length = 0;
        std::string address;
    };

    // The character under `point` in `line`, if any, and its link.
    static std::string linkOn(const QTextLine& line, QPointF point,
                              const std::vector<LinkRange>& links);

    // What a text is laid out from, kept until its ink is first needed: most
    // texts a layout measures (at other widths, or out of sight) are never drawn.
    struct Recipe {
        TextContent content;
        Environment environment;
        double width;
        double heightLimit;
        double scale;
        double tighten;
    };
    // The glyph runs and lines, collected at once or from the recipe on first use.
    void makeInk() const;

    mutable std::once_flag inkMade_;
    mutable std::optional<Recipe> recipe_;
    mutable std::vector<Piece> pieces_;
    std::vector<LinkRange> links_;        // in the body's text
    std::vector<LinkRange> elidedLinks_;  // in the elided line's text
    mutable std::vector<Decoration> decorations_;
    std::unique_ptr<QTextLayout> body_;  // kept only while there are links to find
    int bodyLines_ = 0;
    std::unique_ptr<QTextLayout> elided_;
    bool truncated_ = false;  // the last line shown is cut short
    double elidedTop_ = 0;
    QSizeF size_;
    double scale_ = 1;

    friend struct TextBuilder;
};

}  // namespace zuv::kit
