#pragma once

// The application's screens (QScreen) in the terms the screen service
// answers with, and captures of them as PNG bytes. Needs the application
// object; main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zuv::platform {

struct ScreenFacts {
    std::string connector;  // QScreen::name(): the RandR output on X11
    std::string name;       // maker and model where the screen says, else the connector
    double width = 0;       // device-independent pixels
    double height = 0;
    double visibleWidth = 0;
    double visibleHeight = 0;
    double scale = 1;
    double refreshRate = 0;
    int depth = 24;  // bits per pixel
    bool isPrimary = false;
};

[[nodiscard]] std::vector<ScreenFacts> screenList();

struct CaptureArea {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct ScreenCapture {
    enum class Status { Captured, NoImage, TooLarge, NotEncoded };
    Status status = Status::NoImage;
    std::vector<std::uint8_t> png;
    std::int64_t width = 0;  // pixels
    std::int64_t height = 0;
};

// Captures the screen at `index` of screenList(), whole or the area (in its
// device-independent pixels, relative to the screen). Refused without
// capturing when the image would exceed `maxPixels`.
[[nodiscard]] ScreenCapture captureScreen(std::size_t index, const std::optional<CaptureArea>& area,
                                          std::int64_t maxPixels);

}  // namespace zuv::platform
