#pragma once

// The timing rules between the tray icon and the popover, kept apart from Qt
// so they can be checked with a hand-moved clock. Times are milliseconds on
// a monotonic clock.
//
// - A click on the icon that arrives just after the popover was dismissed
//   (focus loss, a click outside) belongs to that dismissal: it must not
//   reopen the popover.
// - Focus loss shortly after opening is the tail of the opening click
//   (focus-follows-mouse, late focus events), not the user leaving.
// - Two activations within the double-click time are one toggle.

#include <cstdint>
#include <optional>

namespace zuv::platform {

class ClickTiming {
  public:
    static constexpr std::int64_t kReopenBlockMs = 300;
    static constexpr std::int64_t kFocusGraceMs = 250;

    explicit ClickTiming(std::int64_t doubleClickMs) : doubleClickMs_(doubleClickMs) {}

    // Whether an activation at `now` counts; a counted one starts a new window.
    bool acceptActivation(std::int64_t now);

    void opened(std::int64_t now) { openedAt_ = now; }
    // The popover went away without being asked to (focus loss, outside click).
    void dismissed(std::int64_t now) { dismissedAt_ = now; }

    [[nodiscard]] bool mayOpen(std::int64_t now) const;
    [[nodiscard]] bool ignoresFocusLoss(std::int64_t now) const;

  private:
    static bool within(std::optional<std::int64_t> since, std::int64_t now, std::int64_t span) {
        return since && now >= *since && now - *since < span;
    }

    std::int64_t doubleClickMs_;
    std::optional<std::int64_t> activatedAt_;
    std::optional<std::int64_t> openedAt_;
    std::optional<std::int64_t> dismissedAt_;
};

// Milliseconds on the monotonic clock the rules above are kept on.
[[nodiscard]] std::int64_t monotonicMs();

}  // namespace zuv::platform
