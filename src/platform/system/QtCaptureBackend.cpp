#include "platform/system/QtCaptureBackend.h"

#include <cstdlib>
#include <mutex>

#include <QCamera>
#include <QCameraDevice>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/dispatch/Semaphore.h"

namespace zuv::platform {
namespace {

constexpr auto kStartTimeout = std::chrono::seconds(10);
constexpr int kPhotoTimeoutMs = 10000;

// Runs `job` on the thread `context` lives on and waits for it.
template <class Job>
void runOn(QObject* context, Job&& job) {
    if (QThread::currentThread() == context->thread()) {
        job();
    } else {
        QMetaObject::invokeMethod(context, std::forward<Job>(job), Qt::BlockingQueuedConnection);
    }
}

CaptureDevice describe(const QCameraDevice& device) {
    const auto position = device.position() == QCameraDevice::FrontFace ? CapturePosition::Front
                          : device.position() == QCameraDevice::BackFace
                              ? CapturePosition::Back
                              : CapturePosition::Unspecified;
    return {device.id().toStdString(), device.description().toStdString(), position};
}

// What the frame handler and a photo in flight share with the capture thread.
struct Shared {
    std::mutex mutex;
    CaptureBackend::FrameHandler onFrame;
    CaptureSession::PhotoDone pendingPhoto;

    void finishPhoto(const QImage& photo, const std::string& error) {
        CaptureSession::PhotoDone done;
        {
            const std::lock_guard lock(mutex);
            done = std::move(pendingPhoto);
            pendingPhoto = nullptr;
        }
        if (done) done(photo, error);
    }
};

// The QtMultimedia objects of one session; made, used and deleted on the capture thread.
struct Parts {
    QCamera camera;
    QMediaCaptureSession session;
    QImageCapture imageCapture;
    QVideoSink sink;

    explicit Parts(const QCameraDevice& device) : camera(device) {
        session.setCamera(&camera);
        session.setImageCapture(&imageCapture);
        session.setVideoSink(&sink);
    }
};

class QtCaptureSession : public CaptureSession {
  public:
    QtCaptureSession(QObject* home, std::unique_ptr<Parts> parts, std::shared_ptr<Shared> shared)
        : home_(home), parts_(std::move(parts)), shared_(std::move(shared)) {}

    ~QtCaptureSession() override {
        {
            const std::lock_guard lock(shared_->mutex);
            shared_->onFrame = nullptr;
        }
        runOn(home_, [this] { parts_.reset(); });
        shared_->finishPhoto({}, "the camera was closed");
    }

    void capturePhoto(PhotoDone done) override {
        {
            const std::lock_guard lock(shared_->mutex);
            if (shared_->pendingPhoto) {
                // One photo at a time: the earlier one is answered now.
                auto earlier = std::move(shared_->pendingPhoto);
                shared_->pendingPhoto = nullptr;
                earlier({}, "replaced by a newer photo request");
            }
            shared_->pendingPhoto = std::move(done);
        }
        runOn(home_, [parts = parts_.get(), shared = shared_] {
            auto& capture = parts->imageCapture;
            QObject::connect(
                &capture, &QImageCapture::imageCaptured, &capture,
                [shared](int, const QImage& image) { shared->finishPhoto(image, {}); },
                Qt::SingleShotConnection);
            QObject::connect(
                &capture, &QImageCapture::errorOccurred, &capture,
                [shared](int, QImageCapture::Error, const QString& text) {
                    shared->finishPhoto({}, text.toStdString());
                },
                Qt::SingleShotConnection);
            QTimer::singleShot(kPhotoTimeoutMs, &capture,
                               [shared] { shared->finishPhoto({}, "the camera took no photo"); });
            if (capture.isReadyForCapture()) {
                capture.capture();
            } else {
                QObject::connect(
                    &capture, &QImageCapture::readyForCaptureChanged, &capture,
                    [&capture](bool ready) {
                        if (ready) capture.capture();
                    },
                    Qt::SingleShotConnection);
            }
        });
    }

  private:
    QObject* home_;
    std::unique_ptr<Parts> parts_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace

QtCaptureBackend::QtCaptureBackend()
    : thread_(std::make_unique<QThread>()), home_(std::make_unique<QObject>()) {
    thread_->setObjectName(QStringLiteral("zuv.camera.qt"));
    home_->moveToThread(thread_.get());
    thread_->start();
}

QtCaptureBackend::~QtCaptureBackend() {
    thread_->quit();
    thread_->wait();
}

std::vector<CaptureDevice> QtCaptureBackend::devices() {
    std::vector<CaptureDevice> out;
    runOn(home_.get(), [&out] {
        for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
            out.push_back(describe(device));
        }
    });
    return out;
}

std::optional<CaptureDevice> QtCaptureBackend::defaultDevice() {
    std::optional<CaptureDevice> out;
    runOn(home_.get(), [&out] {
        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        if (!device.isNull()) out = describe(device);
    });
    return out;
}

CaptureBackend::Opened QtCaptureBackend::open(const CaptureDevice& wanted, FrameHandler onFrame) {
    auto shared = std::make_shared<Shared>();
    shared->onFrame = std::move(onFrame);
    std::unique_ptr<Parts> parts;
    auto started = std::make_shared<Semaphore>();
    auto failure = std::make_shared<std::string>();
    runOn(home_.get(), [&] {
        for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
            if (device.id().toStdString() == wanted.id) parts = std::make_unique<Parts>(device);
        }
        if (!parts) return;
        QObject::connect(
            &parts->sink, &QVideoSink::videoFrameChanged, &parts->sink,
            [shared](const QVideoFrame& frame) {
                const std::lock_guard lock(shared->mutex);
                if (shared->onFrame) shared->onFrame([frame] { return frame.toImage(); });
            },
            Qt::DirectConnection);
        QObject::connect(&parts->camera, &QCamera::activeChanged, &parts->camera,
                         [started](bool active) {
                             if (active) started->signal();
                         });
        QObject::connect(&parts->camera, &QCamera::errorOccurred, &parts->camera,
                         [started, failure](QCamera::Error, const QString& text) {
                             *failure = text.toStdString();
                             started->signal();
                         });
        parts->camera.start();
    });
    if (!parts) return std::string("the device is gone");
    const bool answered = started->waitFor(kStartTimeout);
    std::string error;
    runOn(home_.get(), [&] {
        if (!answered)
            error = "the camera did not start";
        else if (!parts->camera.isActive())
            error = failure->empty() ? "the camera stopped" : *failure;
        if (!error.empty()) parts.reset();
    });
    if (!error.empty()) return error;
    return std::make_unique<QtCaptureSession>(home_.get(), std::move(parts), std::move(shared));
}

std::unique_ptr<CaptureBackend> makeQtCaptureBackend() {
    ::setenv("QT_MEDIA_BACKEND", "ffmpeg", 0);
    return std::make_unique<QtCaptureBackend>();
}

}  // namespace zuv::platform
