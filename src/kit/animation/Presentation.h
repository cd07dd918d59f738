#pragma once

// How a view is shown in one frame apart from its layout: a moving frame, an
// entering or leaving transition, a fading or scaling effect. Painting and hit
// testing apply it around the view and everything it holds.

#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <memory>
#include <optional>
#include <unordered_map>

class QPainter;

namespace zuv::kit {

struct PlacedView;

// Keyframes extend their values past their range, so a transition can ask for
// any blur; more than this only costs time and shows the same smear.
inline constexpr double kMaxPresentedBlur = 100;  // points

// A band across a view shown moved up or down within its frame, and faded;
// the rest of the view stands still or is not shown: the changed digits of
// a rolling number.
struct Roll {
    double from = 0;  // the band's edges, in points from the frame's left edge
    double to = 0;
    double shift = 0;  // down, in points; negative: up
    double opacity = 1;
    bool showsRest = true;

    bool operator==(const Roll&) const = default;
};

// What a view draws in place of itself while its content blends from one
// shape into another (text glyphs turning into others).
class Morph {
  public:
    virtual ~Morph() = default;
    // The blend at `progress` (0 all old, 1 all new) for a view at `frame`.
    virtual void paint(QPainter& painter, const QRectF& frame, double progress) const = 0;
};

struct Blend {
    std::shared_ptr<const Morph> morph;
    double progress = 0;

    bool operator==(const Blend&) const = default;
};

struct Presentation {
    double opacity = 1;   // multiplies what the view draws; clamped to 0…1 when painting
    double scale = 1;     // about the centre of the view's frame
    QPointF translation;  // points, added after layout
    double blur = 0;      // radius in points
    std::optional<Roll> roll;
    std::optional<Blend> blend;

    bool operator==(const Presentation&) const = default;

    static Presentation faded(double opacity);
    static Presentation scaled(double scale);
    static Presentation moved(QPointF translation);
    static Presentation blurred(double radius);
    static Presentation blended(std::shared_ptr<const Morph> morph, double progress);

    // Both at once: opacities and scales multiply, translations and blurs
    // add; a roll or blend of `other` replaces this one's.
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

}  // namespace zuv::kit
