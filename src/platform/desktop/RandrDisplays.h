#pragma once

// Displays as X11's RandR extension describes them: connected outputs with
// their modes, the primary one, switching an output's mode for this session
// (the server forgets it when it restarts), and the root window's colour
// profile. A display's number is its RandR output id.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/XcbConnection.h"

namespace zuv::platform {

struct DisplayMode {
    std::uint32_t id = 0;
    std::int64_t width = 0;  // X11 modes count pixels only: width == pixelWidth
    std::int64_t height = 0;
    double refreshRate = 0;  // hertz; 0 when the mode gives no timing
    bool isUsable = true;    // interlaced and double-scan modes are not
};

struct DisplayOutput {
    std::uint32_t number = 0;
    std::string name;  // the connector, as QScreen::name() gives it on X11
    bool isBuiltin = false;
    std::optional<DisplayMode> currentMode;
    std::vector<DisplayMode> modes;  // in the server's order
};

class RandrDisplays {
  public:
    // `displayName` like DISPLAY; "" gives no displays at all.
    explicit RandrDisplays(const std::string& displayName);

    [[nodiscard]] bool isAvailable() const { return available_; }
    // The connected outputs, in the server's order.
    [[nodiscard]] std::vector<DisplayOutput> outputs() const;
    // The primary output, else the first connected one that shows something.
    [[nodiscard]] std::optional<std::uint32_t> mainDisplay() const;
    // Shows `modeId` on the output's CRTC, resizing the screen to fit.
    bool setMode(std::uint32_t output, std::uint32_t modeId) const;
    // The _ICC_PROFILE bytes of the root window; nothing when unset.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> rootIccProfile() const;

  private:
    XcbConnection connection_;
    bool available_ = false;
};

}  // namespace zuv::platform
