#include "ui/rendering/natives/video/VideoPlayer.h"

#include <algorithm>
#include <cstdlib>

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPainter>
#include <QPainterPath>
#include <QVideoFrame>
#include <QVideoSink>

namespace zuv::ui {
namespace {

constexpr double kBarHeight = 30;
constexpr double kButtonWidth = 30;
constexpr double kTrackInset = 10;

QRectF barOf(const QRectF& rect) {
    return {rect.left(), rect.bottom() - kBarHeight, rect.width(), kBarHeight};
}

QRectF trackOf(const QRectF& bar) {
    return {bar.left() + kButtonWidth, bar.center().y() - 2,
            std::max(0.0, bar.width() - kButtonWidth - kTrackInset), 4};
}

// The largest rectangle of the frame's proportions centred in `rect`.
QRectF fitted(const QSizeF& frame, const QRectF& rect) {
    QSizeF size = frame.scaled(rect.size(), Qt::KeepAspectRatio);
    QRectF out({}, size);
    out.moveCenter(rect.center());
    return out;
}

void paintGlyph(QPainter& painter, const QRectF& button, bool playing) {
    const QPointF c = button.center();
    QPainterPath path;
    if (playing) {
        path.addRect(c.x() - 5, c.y() - 6, 3.5, 12);
        path.addRect(c.x() + 1.5, c.y() - 6, 3.5, 12);
    } else {
        path.moveTo(c.x() - 4, c.y() - 7);
        path.lineTo(c.x() + 7, c.y());
        path.lineTo(c.x() - 4, c.y() + 7);
        path.closeSubpath();
    }
    painter.fillPath(path, Qt::white);
}

}  // namespace

// The player goes first: it must not outlive its sink and output.
struct VideoPlayer::Media {
    QVideoSink sink;
    QAudioOutput audio;
    QMediaPlayer player;
    QVideoFrame frame;
};

VideoPlayer::VideoPlayer(const VideoRequest& request, std::function<void()> repaint)
    : showControls_(request.showControls) {
    // The ffmpeg backend plays the common formats; a user's own choice stands.
    ::setenv("QT_MEDIA_BACKEND", "ffmpeg", 0);
    media_ = std::make_unique<Media>();
    QMediaPlayer& player = media_->player;
    player.setVideoSink(&media_->sink);
    player.setAudioOutput(&media_->audio);
    media_->audio.setMuted(request.muted);
    QObject::connect(&media_->sink, &QVideoSink::videoFrameChanged, &media_->sink,
                     [this, repaint = std::move(repaint)](const QVideoFrame& frame) {
                         media_->frame = frame;
                         ++framesShown_;
                         if (repaint) repaint();
                     });
    if (request.loop) {
        // Restarting inside the end notice itself races the backend's own
        // end handling; a later turn of the loop does not.
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &player,
                         [&player](QMediaPlayer::MediaStatus status) {
                             if (status != QMediaPlayer::EndOfMedia) return;
                             QMetaObject::invokeMethod(
                                 &player,
                                 [&player] {
                                     player.setPosition(0);
                                     player.play();
                                 },
                                 Qt::QueuedConnection);
                         });
    }
    player.setSource(request.url);
    // Started after the render that made the player, not during it.
    if (request.autoplay)
        QMetaObject::invokeMethod(&player, &QMediaPlayer::play, Qt::QueuedConnection);
}

VideoPlayer::~VideoPlayer() {
    QObject::disconnect(&media_->sink, nullptr, nullptr, nullptr);
    QObject::disconnect(&media_->player, nullptr, nullptr, nullptr);
    media_->player.stop();
    // Dropping the source closes the file or stream and the decoder.
    media_->player.setSource(QUrl());
}

void VideoPlayer::follow(bool showControls, bool muted) {
    showControls_ = showControls;
    media_->audio.setMuted(muted);
}

bool VideoPlayer::isPlaying() const {
    return media_->player.playbackState() == QMediaPlayer::PlayingState;
}

bool VideoPlayer::isMuted() const {
    return media_->audio.isMuted();
}

QImage VideoPlayer::frame() const {
    return media_->frame.isValid() ? media_->frame.toImage() : QImage();
}

void VideoPlayer::paint(QPainter& painter, const QRectF& rect) const {
    painter.fillRect(rect, Qt::black);
    const QImage image = frame();
    if (!image.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(fitted(image.size(), rect), image);
        painter.restore();
    }
    if (!showControls_) return;
    const QRectF bar = barOf(rect);
    painter.fillRect(bar, QColor(0, 0, 0, 140));
    paintGlyph(painter, QRectF(bar.topLeft(), QSizeF(kButtonWidth, kBarHeight)), isPlaying());
    const QRectF track = trackOf(bar);
    painter.fillRect(track, QColor(255, 255, 255, 90));
    const qint64 duration = media_->player.duration();
    if (duration > 0) {
        const double done =
            std::clamp(double(media_->player.position()) / double(duration), 0.0, 1.0);
        painter.fillRect(QRectF(track.topLeft(), QSizeF(track.width() * done, track.height())),
                         Qt::white);
    }
}

bool VideoPlayer::press(const QPointF& at, const QRectF& rect) {
    const QRectF bar = barOf(rect);
    if (!showControls_ || !bar.contains(at)) return false;
    QMediaPlayer& player = media_->player;
    if (at.x() < bar.left() + kButtonWidth) {
        if (isPlaying()) {
            player.pause();
        } else {
            player.play();
        }
        return true;
    }
    const QRectF track = trackOf(bar);
    if (track.width() > 0 && player.duration() > 0) {
        const double fraction = std::clamp((at.x() - track.left()) / track.width(), 0.0, 1.0);
        player.setPosition(qint64(fraction * double(player.duration())));
    }
    return true;
}

}  // namespace zuv::ui
