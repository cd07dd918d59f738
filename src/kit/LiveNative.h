#pragma once

// Native views that keep live state of their own: a video's player, a map's
// camera, a canvas's gesture, a web page. The description carries an immutable
// model; the host makes one live native per live node from it, hands it every
// newer model, paints through it, routes pointer input to it and, for hosted
// ones, places the real widget it made.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class QPainter;
class QWidget;

namespace zuv::kit {

struct Environment;
class NativeModel;

// Pointer input in the view's own coordinates (its frame's top-left is 0,0).
struct NativePointer {
    enum class Phase { Press, Move, Release, Hover, Leave, Wheel };
    Phase phase = Phase::Hover;
    QPointF at;
    QPointF wheelDelta;  // pixels, for Wheel
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// What a live native may ask of the host it lives in.
struct NativeLink {
    // Paint again without laying out (a frame or a tile arrived).
    std::function<void()> repaint;
    // Runs an outward event the way controls report: the host stays intact
    // while the receiver re-renders.
    std::function<void(std::function<void()>)> report;
    // Lay out and paint again (the views it holds moved).
    std::function<void()> relayout;
};

// Where a native puts the views it holds (a map's annotations), asked at every
// layout with the native's frame size and the view's own size.
class NativeChildPlacer {
  public:
    virtual ~NativeChildPlacer() = default;
    virtual QPointF origin(std::size_t index, QSizeF frame, QSizeF child) const = 0;
};

class LiveNative {
  public:
    virtual ~LiveNative() = default;
    // After every render, with the model now at the node.
    virtual void rendered(const NativeModel& latest) = 0;
    // Painted natives draw here, clipped to `rect`.
    virtual void paint(QPainter& painter, const QRectF& rect, const Environment& env) const {
        (void)painter, (void)rect, (void)env;
    }
    // Hosted natives give their widget once, right after they are made; the
    // host owns, places, clips and retires it.
    virtual QWidget* takeWidget() { return nullptr; }
    // Natives that hold views place them through this; without one they sit
    // at the top leading corner.
    virtual std::shared_ptr<const NativeChildPlacer> childPlacer() const { return nullptr; }
    // True when the input was taken; a taken press captures the moves and the
    // release that follow it.
    virtual bool pointer(const NativePointer& event) {
        (void)event;
        return false;
    }
};

class NativeModel {
  public:
    virtual ~NativeModel() = default;
    virtual std::unique_ptr<LiveNative> makeLive(const NativeLink& link) const = 0;
    // One line for description dumps.
    virtual std::string describe() const = 0;
};

}  // namespace zuv::kit
