#pragma once

// Paints a laid-out tree with QPainter into any paint device. Effects that
// need the pixels of what lies below (the hue, saturation, color and
// luminosity blend modes, blur within the window) read them only when the
// device is a QImage; elsewhere they degrade to their nearest plain form.

#include <QImage>
#include <QPainter>

#include "kit/Description.h"
#include "kit/Environment.h"
#include "kit/animation/Presentation.h"
#include "kit/layout/PlacedView.h"

namespace zuv::kit {

class ViewPainter {
  public:
    // `presentations` show animating views moved, scaled, faded or blurred
    // without touching their layout; views that move on their own (busy
    // indicators) show the moment `time`, in seconds on the host's clock.
    static void paint(QPainter& painter, const PlacedView& root,
                      const PresentationMap* presentations = nullptr, double time = 0);
};

// Lays out `view` in `size` points and paints it into a transparent image of
// `size × scale` pixels.
QImage renderToImage(const View& view, QSizeF size, const Environment& environment = {},
                     double scale = 1);

}  // namespace zuv::kit
