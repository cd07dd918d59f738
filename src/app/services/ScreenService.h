#pragma once

// The "screen" service: the displays as Qt and X11's RandR see them, their
// modes, switching the main display's mode for this X session, the
// backlight, screenshots as PNG bytes, the desktop's light or dark
// preference and the root window's colour profile.
// Every request reads the platform afresh and is answered once: at once,
// but for a screenshot taken through the desktop portal, which is answered
// when the portal has given its picture (later requests may be answered
// before it).

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "app/services/ServiceConventions.h"
#include "platform/desktop/Appearance.h"
#include "platform/desktop/ScreenshotPortal.h"
#include "platform/system/Backlight.h"
#include "platform/system/SystemRoots.h"

namespace zuv {

class ScreenService {
  public:
    static constexpr std::string_view kName = "screen";
    // 8K by 8K: far above any single screen, well below exhausting memory.
    static constexpr std::int64_t kMaxScreenshotPixels = std::int64_t(8192) * 8192;

    // `x11Display` names the X server the screens are on ("" when Qt is not
    // on X11: no RandR then, displays are numbered from their position).
    // With `screenshotPortal`, screenshots are taken through it.
    ScreenService(const platform::SystemRoots& roots, std::string x11Display,
                  platform::Appearance appearance,
                  std::int64_t maxScreenshotPixels = kMaxScreenshotPixels,
                  std::shared_ptr<const platform::ScreenshotPortal> screenshotPortal = nullptr);

    void handle(const ServicePayload& payload, const ServiceResponseSender& sendResponse) const;

  private:
    // Takes each request's one answer.
    using Answer = std::function<void(ServiceResponseData)>;
    using Action = ActionEntry<void (ScreenService::*)(const ServicePayload& payload,
                                                       const Answer& answer) const>;
    static std::span<const Action> actions();

    // Table rows for the actions whose answer is at hand at once.
    template <ServiceResponseData (ScreenService::*Read)() const>
    void answerRead(const ServicePayload&, const Answer& answer) const {
        answer((this->*Read)());
    }
    template <ServiceResponseData (ScreenService::*Change)(const ServicePayload&) const>
    void answerChange(const ServicePayload& payload, const Answer& answer) const {
        answer((this->*Change)(payload));
    }

    [[nodiscard]] ServiceResponseData info() const;
    [[nodiscard]] ServiceResponseData list() const;
    [[nodiscard]] ServiceResponseData setBrightness(const ServicePayload& payload) const;
    [[nodiscard]] ServiceResponseData setResolution(const ServicePayload& payload) const;
    void screenshot(const ServicePayload& payload, const Answer& answer) const;
    [[nodiscard]] ServiceResponseData darkMode() const;
    [[nodiscard]] ServiceResponseData setDarkMode(const ServicePayload& payload) const;
    [[nodiscard]] ServiceResponseData colorProfile() const;

    platform::Backlight backlight_;
    platform::Appearance appearance_;
    std::string x11Display_;
    std::int64_t maxScreenshotPixels_;
    std::shared_ptr<const platform::ScreenshotPortal> screenshotPortal_;
};

}  // namespace zuv
