#pragma once

// An offscreen layer in device pixels: a subtree is painted into it with the
// target's transform, then filtered and composited back.

#include <QImage>
#include <QPainter>
#include <memory>

namespace zuv::kit {

class Layer {
  public:
    // Covers `bounds` (in the target's current coordinates) grown by `margin`
    // device pixels, cut to the device and the target's clip.
    Layer(QPainter& target, const QRectF& bounds, double margin = 0);
    ~Layer();

    bool isEmpty() const { return image_.isNull(); }
    QPainter& painter() { return *painter_; }
    QImage& image() { return image_; }
    QPoint deviceOrigin() const { return origin_; }

    // Ends painting into the layer.
    void finish();

    // Draws the layer onto the target with no transform.
    void composite(double opacity = 1,
                   QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver);

    // How many device pixels one point is in the target (for blur radii).
    static double deviceScale(const QPainter& target);

  private:
    QPainter& target_;
    QImage image_;
    QPoint origin_;
    std::unique_ptr<QPainter> painter_;
};

// A box-blur approximation of a Gaussian with standard deviation `sigma` pixels.
void blurImage(QImage& image, double sigma);

// The standard deviation, in the device pixels of `painter`, of a blur of
// `radius`: blur radii are in points; the filter's deviation is half of one.
double sigmaOf(double radius, const QPainter& painter);

}  // namespace zuv::kit
