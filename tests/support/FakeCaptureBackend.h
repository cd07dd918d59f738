#pragma once

// Cameras for tests: a device list the test sets, sessions that record that
// they are open, frames the test pushes in, and photos taken at once.
//
//   FakeCaptureBackend backend({{"cam-1", "Desk", CapturePosition::Front}});
//   backend.pushFrame(image);   // reaches a streaming session's handler

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/system/CaptureBackend.h"

namespace zuv::testing {

class FakeCaptureBackend : public platform::CaptureBackend {
  public:
    // What tests read and change while the backend is in use.
    struct State {
        std::mutex mutex;
        std::vector<platform::CaptureDevice> devices;
        FrameHandler onFrame;  // of the open session
        std::atomic<int> openSessions = 0;
        std::vector<std::string> opened;  // device ids, in the order opened
        std::string openError;            // when set, opening fails with it
        QImage photo{64, 48, QImage::Format_RGB32};
    };

    explicit FakeCaptureBackend(std::vector<platform::CaptureDevice> devices,
                                std::shared_ptr<State> state = std::make_shared<State>())
        : state_(std::move(state)) {
        state_->devices = std::move(devices);
        state_->photo.fill(Qt::green);
    }

    [[nodiscard]] std::shared_ptr<State> state() const { return state_; }

    std::vector<platform::CaptureDevice> devices() override {
        const std::lock_guard lock(state_->mutex);
        return state_->devices;
    }
    std::optional<platform::CaptureDevice> defaultDevice() override {
        const std::lock_guard lock(state_->mutex);
        if (state_->devices.empty()) return std::nullopt;
        return state_->devices.front();
    }
    Opened open(const platform::CaptureDevice& device, FrameHandler onFrame) override {
        const std::lock_guard lock(state_->mutex);
        if (!state_->openError.empty()) return state_->openError;
        state_->opened.push_back(device.id);
        ++state_->openSessions;
        state_->onFrame = std::move(onFrame);
        return std::make_unique<Session>(state_, state_->opened.size());
    }

    // Delivers one frame to the open session, as a camera thread would.
    static void pushFrame(State& state, const QImage& image) {
        const std::lock_guard lock(state.mutex);
        if (state.onFrame) state.onFrame([image] { return image; });
    }

  private:
    class Session : public platform::CaptureSession {
      public:
        Session(std::shared_ptr<State> state, std::size_t number)
            : state_(std::move(state)), number_(number) {}
        ~Session() override {
            const std::lock_guard lock(state_->mutex);
            --state_->openSessions;
            // The frames belong to the newest session; an older one closing leaves them.
            if (state_->opened.size() == number_) state_->onFrame = nullptr;
        }
        void capturePhoto(PhotoDone done) override {
            QImage photo;
            {
                const std::lock_guard lock(state_->mutex);
                photo = state_->photo;
            }
            done(photo, {});
        }

      private:
        std::shared_ptr<State> state_;
        std::size_t number_;
    };

    std::shared_ptr<State> state_;
};

}  // namespace zuv::testing
