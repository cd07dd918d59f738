#include "app/services/ScreenService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/desktop/RandrDisplays.h"
#include "platform/desktop/ScreenList.h"

namespace zuv {
namespace {

using nlohmann::json;
using platform::DisplayMode;
using platform::DisplayOutput;
using platform::ScreenFacts;

// The screens with the displays behind them. On X11 a screen is a RandR
// output (joined by connector name); without RandR a screen's display
// number is its position counted from 1.
struct Desktop {
    std::vector<ScreenFacts> screens;
    std::vector<DisplayOutput> outputs;
    std::optional<std::uint32_t> mainDisplay;
    bool hasRandr = false;

    [[nodiscard]] std::optional<std::uint32_t> numberOf(std::size_t index) const {
        if (!hasRandr) return std::uint32_t(index + 1);
        for (const auto& output : outputs) {
            if (output.name == screens[index].connector) return output.number;
        }
        return std::nullopt;
    }
    [[nodiscard]] const DisplayOutput* output(std::optional<std::uint32_t> number) const {
        for (const auto& output : outputs) {
            if (number && output.number == *number) return &output;
        }
        return nullptr;
    }
    [[nodiscard]] std::optional<std::size_t> primaryIndex() const {
        for (std::size_t i = 0; i < screens.size(); ++i) {
            if (screens[i].isPrimary) return i;
        }
        return std::nullopt;
    }
    [[nodiscard]] std::optional<std::size_t> indexOf(std::uint32_t number) const {
        for (std::size_t i = 0; i < screens.size(); ++i) {
            if (numberOf(i) == number) return i;
        }
        return std::nullopt;
    }
    // Refresh rate of the display's current mode; Qt's reading when RandR
    // cannot say; 0 without a current mode.
    [[nodiscard]] double refreshRate(const DisplayOutput* display,
                                     const ScreenFacts& screen) const {
        if (display != nullptr) return display->currentMode ? display->currentMode->refreshRate : 0;
        return hasRandr ? 0 : screen.refreshRate;
    }
};

Desktop readDesktop(const std::string& x11Display) {
    const platform::RandrDisplays randr(x11Display);
    Desktop desktop{platform::screenList(), randr.outputs(), randr.mainDisplay(),
                    randr.isAvailable()};
    if (!desktop.hasRandr) {
        if (const auto primary = desktop.primaryIndex())
            desktop.mainDisplay = desktop.numberOf(*primary);
    }
    return desktop;
}

std::string modesJson(const DisplayOutput* display) {
    json modes = json::array();
    if (display == nullptr) return modes.dump();
    for (const DisplayMode& mode : display->modes) {
        if (!mode.isUsable) continue;
        modes.push_back({{"width", mode.width},
                         {"height", mode.height},
                         {"pixelWidth", mode.width},
                         {"pixelHeight", mode.height},
                         {"refreshRate", mode.refreshRate},
                         {"isUsable", true}});
    }
    return modes.dump();
}

// Colour components of an ICC profile's data colour space (header bytes 16 to 19).
std::optional<std::int64_t> iccComponentCount(const std::vector<std::uint8_t>& profile) {
    static const std::map<std::string, std::int64_t> kComponents{
        {"RGB ", 3}, {"GRAY", 1}, {"CMYK", 4}, {"CMY ", 3}, {"Lab ", 3}, {"XYZ ", 3}};
    if (profile.size() < 20) return std::nullopt;
    const std::string signature(profile.begin() + 16, profile.begin() + 20);
    const auto found = kComponents.find(signature);
    if (found == kComponents.end()) return std::nullopt;
    return found->second;
}

ServiceResponseData successData(bool success) {
    ServiceResponseData data;
    data.success = success;
    return data;
}

ServiceResponseData screenshotAnswer(platform::ScreenCapture capture, std::int64_t maxPixels) {
    using Status = platform::ScreenCapture::Status;
    switch (capture.status) {
        case Status::NoImage:
            return errorResponseData("Failed to capture screen");
        case Status::TooLarge:
            return errorResponseData("Screenshot too large: more than " +
                                     std::to_string(maxPixels) + " pixels");
        case Status::NotEncoded:
            return successData(false);
        case Status::Captured:
            break;
    }
    ServiceResponseData data = successData(true);
    data.imageData = std::move(capture.png);
    data.imageWidth = capture.width;
    data.imageHeight = capture.height;
    data.imageFormat = "png";
    return data;
}

}  // namespace

ScreenService::ScreenService(const platform::SystemRoots& roots, std::string x11Display,
                             platform::Appearance appearance, std::int64_t maxScreenshotPixels,
                             std::shared_ptr<const platform::ScreenshotPortal> screenshotPortal)
    : backlight_(roots.sysfs, roots.systemBus),
      appearance_(std::move(appearance)),
      x11Display_(std::move(x11Display)),
      maxScreenshotPixels_(maxScreenshotPixels),
      screenshotPortal_(std::move(screenshotPortal)) {}

std::span<const ScreenService::Action> ScreenService::actions() {
    static constexpr Action kActions[] = {
        {"info", &ScreenService::answerRead<&ScreenService::info>},
        {"list", &ScreenService::answerRead<&ScreenService::list>},
        {"setBrightness", &ScreenService::answerChange<&ScreenService::setBrightness>},
        {"setResolution", &ScreenService::answerChange<&ScreenService::setResolution>},
        {"screenshot", &ScreenService::screenshot},
        {"getDarkMode", &ScreenService::answerRead<&ScreenService::darkMode>},
        {"setDarkMode", &ScreenService::answerChange<&ScreenService::setDarkMode>},
        {"getColorProfile", &ScreenService::answerRead<&ScreenService::colorProfile>},
    };
    return kActions;
}

void ScreenService::handle(const ServicePayload& payload,
                           const ServiceResponseSender& sendResponse) const {
    const Answer answer = [requestId = payload.requestId, sendResponse](ServiceResponseData data) {
        sendResponse(makeServiceResponse(kName, requestId, std::move(data)));
    };
    if (!runAction(*this, actions(), payload.action, payload, answer)) {
        answer(errorResponseData("Unknown action: " + payload.action));
    }
}

ServiceResponseData ScreenService::info() const {
    const Desktop desktop = readDesktop(x11Display_);
    const auto primary = desktop.primaryIndex();
    if (!primary) return errorResponseData("No main screen found");
    const ScreenFacts& screen = desktop.screens[*primary];
    const DisplayOutput* display = desktop.output(desktop.mainDisplay);

    ServiceResponseData data;
    data.width = screen.width;
    data.height = screen.height;
    data.visibleWidth = screen.visibleWidth;
    data.visibleHeight = screen.visibleHeight;
    data.scale = screen.scale;
    data.name = screen.name;
    data.colorDepth = screen.depth;
    data.isBuiltin = display != nullptr && display->isBuiltin;
    data.refreshRate = desktop.refreshRate(display, screen);
    if (display != nullptr && display->currentMode) {
        data.nativeWidth = display->currentMode->width;
        data.nativeHeight = display->currentMode->height;
    }
    data.brightness = backlight_.brightness();
    data.displayID = desktop.mainDisplay.value_or(0);
    data.availableResolutionsJson = modesJson(display);
    return data;
}

ServiceResponseData ScreenService::list() const {
    const Desktop desktop = readDesktop(x11Display_);
    json entries = json::array();
    for (std::size_t i = 0; i < desktop.screens.size(); ++i) {
        const auto number = desktop.numberOf(i);
        if (!number) continue;
        const ScreenFacts& screen = desktop.screens[i];
        const DisplayOutput* display = desktop.output(number);
        entries.push_back({{"index", i},
                           {"displayID", *number},
                           {"name", screen.name},
                           {"width", screen.width},
                           {"height", screen.height},
                           {"visibleWidth", screen.visibleWidth},
                           {"visibleHeight", screen.visibleHeight},
                           {"scale", screen.scale},
                           {"isMain", screen.isPrimary},
                           {"isBuiltin", display != nullptr && display->isBuiltin},
                           {"refreshRate", desktop.refreshRate(display, screen)},
                           {"colorSpace", "Unknown"}});
    }
    ServiceResponseData data;
    data.count = std::int64_t(entries.size());
    data.displaysJson = entries.dump();
    return data;
}

ServiceResponseData ScreenService::setBrightness(const ServicePayload& payload) const {
    const auto requested = serviceParam<double>(payload, "brightness");
    if (!requested) return errorResponseData("Missing brightness parameter");
    // Not a level at all: refused rather than taken as full brightness.
    if (!std::isfinite(*requested)) return errorResponseData("Invalid brightness parameter");
    const auto device = backlight_.device();
    if (!device) return successData(false);
    const auto level = float(std::clamp(*requested, 0.0, 1.0));
    ServiceResponseData data = successData(backlight_.setBrightness(*device, level));
    data.brightness = double(level);
    return data;
}

ServiceResponseData ScreenService::setResolution(const ServicePayload& payload) const {
    const auto width = serviceParam<std::int64_t>(payload, "width");
    const auto height = serviceParam<std::int64_t>(payload, "height");
    if (!width || !height) return errorResponseData("Missing width/height parameters");

    const platform::RandrDisplays randr(x11Display_);
    const auto main = randr.mainDisplay();
    const auto outputs = randr.outputs();
    const auto display = std::find_if(outputs.begin(), outputs.end(), [&](const auto& output) {
        return main && output.number == *main;
    });
    if (display == outputs.end()) return errorResponseData("Could not get display modes");
    const auto mode = std::find_if(
        display->modes.begin(), display->modes.end(),
        [&](const auto& m) { return m.isUsable && m.width == *width && m.height == *height; });
    if (mode == display->modes.end()) return successData(false);
    return successData(randr.setMode(display->number, mode->id));
}

void ScreenService::screenshot(const ServicePayload& payload, const Answer& answer) const {
    std::optional<platform::CaptureArea> area;
    const auto x = serviceParam<double>(payload, "x");
    const auto y = serviceParam<double>(payload, "y");
    const auto width = serviceParam<double>(payload, "width");
    const auto height = serviceParam<double>(payload, "height");
    if (x && y && width && height) {
        const bool finite = std::isfinite(*x) && std::isfinite(*y) && std::isfinite(*width) &&
                            std::isfinite(*height);
        // An empty or unbounded area captures nothing.
        if (!finite || *width <= 0 || *height <= 0) {
            answer(errorResponseData("Failed to capture screen"));
            return;
        }
        area = platform::CaptureArea{*x, *y, *width, *height};
    }

    const Desktop desktop = readDesktop(x11Display_);
    std::optional<std::size_t> index;
    const auto requested = serviceParam<std::int64_t>(payload, "displayID");
    if (requested && *requested >= 0 && *requested <= std::numeric_limits<std::uint32_t>::max()) {
        index = desktop.indexOf(std::uint32_t(*requested));
    } else if (desktop.mainDisplay) {
        index = desktop.indexOf(*desktop.mainDisplay);
    }
    if (!index) {
        answer(errorResponseData("Failed to capture screen"));
        return;
    }
    if (screenshotPortal_) {
        screenshotPortal_->capture(
            *index, area, maxScreenshotPixels_,
            [answer, maxPixels = maxScreenshotPixels_](platform::ScreenCapture capture) {
                answer(screenshotAnswer(std::move(capture), maxPixels));
            });
        return;
    }
    answer(screenshotAnswer(platform::captureScreen(*index, area, maxScreenshotPixels_),
                            maxScreenshotPixels_));
}

ServiceResponseData ScreenService::darkMode() const {
    const auto scheme = appearance_.colorScheme();
    ServiceResponseData data;
    data.isDarkMode = scheme.isDark;
    data.appearanceName = scheme.name;
    return data;
}

ServiceResponseData ScreenService::setDarkMode(const ServicePayload& payload) const {
    const auto enabled = serviceParam<bool>(payload, "enabled");
    if (!enabled) return errorResponseData("Missing 'enabled' parameter");
    const auto change = appearance_.setDark(*enabled);
    ServiceResponseData data = successData(change.success);
    data.errorMessage = change.errorMessage;
    return data;
}

ServiceResponseData ScreenService::colorProfile() const {
    ServiceResponseData data;
    if (!readDesktop(x11Display_).primaryIndex()) return data;
    const auto profile = platform::RandrDisplays(x11Display_).rootIccProfile();
    if (!profile) return data;
    data.colorComponentCount = iccComponentCount(*profile);
    data.iccProfileSize = std::int64_t(profile->size());
    return data;
}

}  // namespace zuv
