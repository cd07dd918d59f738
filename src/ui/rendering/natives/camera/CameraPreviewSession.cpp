#include "ui/rendering/natives/camera/CameraPreviewSession.h"

#include <atomic>
#include <mutex>

#include "platform/dispatch/MainQueue.h"
#include "platform/system/CaptureDeviceAccess.h"
#include "utils/DebugPrint.h"

#include <QPainter>
#include <QThreadPool>

namespace zuv::ui {

// Shared with the capture threads and the opening worker; they hold it
// weakly, so nothing reaches a session that is gone.
struct CameraPreviewSession::Link {
    std::function<void()> repaint;
    std::mutex mutex;
    platform::FrameSource latest;
    std::atomic<bool> repaintQueued = false;
    int generation = 0;  // main thread: which set-up an opening belongs to

    // Any thread: keeps the frame and asks for one repaint at a time.
    static void offer(const std::weak_ptr<Link>& weak, const platform::FrameSource& frame) {
        const auto link = weak.lock();
        if (!link) return;
        {
            const std::lock_guard lock(link->mutex);
            link->latest = frame;
        }
        if (link->repaintQueued.exchange(true)) return;
        platform::MainQueue::shared().post([weak] {
            if (const auto alive = weak.lock()) {
                alive->repaintQueued = false;
                if (alive->repaint) alive->repaint();
            }
        });
    }
};

CameraPreviewSession::CameraPreviewSession(CameraPreviewSetup setup, std::function<void()> repaint,
                                           std::ostream& out)
    : setup_(std::move(setup)), out_(out), link_(std::make_shared<Link>()) {
    link_->repaint = std::move(repaint);
}

CameraPreviewSession::~CameraPreviewSession() {
    session_.reset();
}

void CameraPreviewSession::show(const std::optional<std::string>& deviceId) {
    if (setUpOnce_ && deviceId == currentDeviceId_) return;
    setUpOnce_ = true;
    setUp(deviceId);
}

void CameraPreviewSession::setUp(const std::optional<std::string>& deviceId) {
    ++link_->generation;
    session_.reset();
    {
        const std::lock_guard lock(link_->mutex);
        link_->latest = nullptr;
    }
    currentDeviceId_ = deviceId;
    const platform::CaptureDeviceAccess access(setup_.devRoot);
    if (access.access(platform::CaptureDeviceKind::Camera) == platform::DeviceAccess::Denied) {
        return showError("Camera access denied");
    }
    std::optional<platform::CaptureDevice> device;
    if (deviceId) {
        for (const auto& candidate : setup_.backend->devices()) {
            if (candidate.id == *deviceId) device = candidate;
        }
    } else {
        device = setup_.backend->defaultDevice();
    }
    if (!device) return showError("No camera found");
    open(*device);
}

void CameraPreviewSession::open(const platform::CaptureDevice& device) {
    state_ = State::Opening;
    const int generation = link_->generation;
    std::weak_ptr<Link> weak = link_;
    // Opening waits for the camera to start: never on the main thread.
    QThreadPool::globalInstance()->start([this, weak, generation, device,
                                          backend = setup_.backend] {
        auto opened = std::make_shared<platform::CaptureBackend::Opened>(backend->open(
            device, [weak](const platform::FrameSource& frame) { Link::offer(weak, frame); }));
        platform::MainQueue::shared().post([this, weak, generation, opened] {
            const auto link = weak.lock();
            // A later set-up or the session's end: this opening is not wanted.
            if (!link || link->generation != generation) return;
            if (auto* session = std::get_if<std::unique_ptr<platform::CaptureSession>>(&*opened)) {
                session_ = std::move(*session);
                state_ = State::Running;
            } else {
                showError("Error: " + std::get<std::string>(*opened));
            }
        });
    });
}

void CameraPreviewSession::showError(const std::string& message) {
    state_ = State::Message;
    message_ = message;
    debugPrintTo(out_, "[CameraPreview] " + message);
    if (link_->repaint) link_->repaint();
}

QImage CameraPreviewSession::frame() const {
    platform::FrameSource latest;
    {
        const std::lock_guard lock(link_->mutex);
        latest = link_->latest;
    }
    return latest ? latest() : QImage();
}

void CameraPreviewSession::paint(QPainter& painter, const QRectF& rect) const {
    const QImage image = frame();
    if (!image.isNull()) {
        // Filled and cropped, proportions kept.
        const QSizeF size =
            QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatioByExpanding);
        QRectF target({}, size);
        target.moveCenter(rect.center());
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
        painter.restore();
        return;
    }
    if (message_.empty()) return;
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(60, 60, 67, 153));  // the secondary label colour
    painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(message_));
    painter.restore();
}

}  // namespace zuv::ui
