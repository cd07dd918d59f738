#pragma once

// The interpolating content transition between two texts: each glyph of the
// old text turns into the glyph at the same place in the new one, its
// outlines blended point by point and its colour mixed. Glyphs whose
// outlines have unlike numbers of contours fade across instead. Texts of
// unlike glyph counts do not blend: they crossfade whole.

#include <QColor>
#include <QPainterPath>
#include <QPolygonF>
#include <memory>
#include <vector>

#include "kit/animation/Presentation.h"
#include "kit/layout/PlacedView.h"

namespace zuv::kit {

class GlyphMorph final : public Morph {
  public:
    // The blend from the text that `before` shows to the one `after` shows
    // (both through their wrappers), drawn at the new text's frame; null
    // when they do not blend.
    static std::shared_ptr<const GlyphMorph> between(const PlacedView& before,
                                                     const PlacedView& after);

    void paint(QPainter& painter, const QRectF& frame, double progress) const override;

  private:
    struct Glyph {
        QPainterPath from;
        QPainterPath to;
        QColor fromColor;
        QColor toColor;
        // Old and new contours paired, as many points each; empty: they fade.
        std::vector<std::pair<QPolygonF, QPolygonF>> contours;
    };
    std::vector<Glyph> glyphs_;
};

}  // namespace zuv::kit
