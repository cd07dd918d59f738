#pragma once

// How a view is shown in one frame apart from its layout: a moving frame, an
// entering or leaving transition, a fading or scaling effect. Painting and hit
// testing apply it around the view and everything it holds.

#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <unordered_map>

namespace zuv::platform::views {

struct PlacedView;

// Keyframes extend their values past their range, so a transition can ask for
// any blur; more than this only costs time and shows the same smear.
inline constexpr double kMaxPresentedBlur = 100;  // points

struct Presentation {
    double opacity = 1;   // multiplies what the view draws; clamped to 0…1 when painting
    double scale = 1;     // about the centre of the view's frame
    QPointF translation;  // points, added after layout
    double blur = 0;      // radius in points

    bool operator==(const Presentation&) const = default;

    static Presentation faded(double opacity);
    static Presentation scaled(double scale);
    static Presentation moved(QPointF translation);
    static Presentation blurred(double radius);

    // Both at once: opacities and scales multiply, translations and blurs add.
    Presentation combined(const Presentation& other) const;
    // Non-finite parts count as neutral, a negative blur as none, a blur past
    // `kMaxPresentedBlur` as that.
    Presentation sanitized() const;
    // Whether nothing of the view can be seen (or hit).
    bool hides() const;
    // From the view's own coordinates to where it is shown.
    QTransform transform(const QRectF& frame) const;
};

// The presentations of one frame, by the placed view they apply to.
using PresentationMap = std::unordered_map<const PlacedView*, Presentation>;

}  // namespace zuv::platform::views
