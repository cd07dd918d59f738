#pragma once

// One playing video: a media player decoding into a frame sink, the newest
// frame kept for painting, and the inline controls drawn over it. The media
// stack is touched only when the first player is made. Destroying the player
// stops playback and frees its decoder; nothing it scheduled runs afterwards.
// Main thread only.

#include <functional>
#include <memory>

#include "ui/rendering/natives/video/VideoRequest.h"

#include <QImage>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace zuv::ui {

class VideoPlayer {
  public:
    // `repaint` runs whenever a new frame arrives.
    VideoPlayer(const VideoRequest& request, std::function<void()> repaint);
    ~VideoPlayer();

    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // What a re-render may change on a player that exists: its controls and
    // its muting. A new address or loop and autoplay settings do not reach it.
    void follow(bool showControls, bool muted);

    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isMuted() const;
    [[nodiscard]] long framesShown() const { return framesShown_; }
    [[nodiscard]] QImage frame() const;

    void paint(QPainter& painter, const QRectF& rect) const;
    // A press at `at` inside `rect`: the controls take it (play or pause, or
    // seek along the track) when shown and hit.
    bool press(const QPointF& at, const QRectF& rect);

  private:
    struct Media;

    std::unique_ptr<Media> media_;
    bool showControls_;
    long framesShown_ = 0;
};

}  // namespace zuv::ui
