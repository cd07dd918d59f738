#pragma once

// The time animations run on. Animations tell their clock until when they run,
// so the host knows whether it must keep repainting.

#include <QElapsedTimer>
#include <limits>

namespace zuv::kit {

class AnimationClock {
  public:
    virtual ~AnimationClock() = default;

    // Seconds since some fixed start.
    virtual double now() const = 0;

    // Some animation runs until `time` (seconds on this clock).
    void keepRunningUntil(double time);
    // Whether any animation started on this clock is still running.
    bool isRunning() const { return now() < runningUntil_; }

  private:
    double runningUntil_ = -std::numeric_limits<double>::infinity();
};

// Moves only when told: tests probe animations at exact times.
class ManualAnimationClock : public AnimationClock {
  public:
    double now() const override { return now_; }
    // Non-finite and negative steps are ignored: time never runs backwards.
    void advance(double seconds);

  private:
    double now_ = 0;
};

// Wall time since the clock was made.
class ElapsedAnimationClock : public AnimationClock {
  public:
    ElapsedAnimationClock();
    double now() const override;

  private:
    QElapsedTimer timer_;
};

}  // namespace zuv::kit
