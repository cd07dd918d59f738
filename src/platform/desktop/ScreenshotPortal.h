#pragma once

// Screenshots through the desktop portal's Screenshot interface (on the
// session bus), for sessions where no program may read the screen itself.
// The portal saves a picture of the whole desktop and hands back its file;
// the file is read, cut to the screen and area asked for, and left where
// the portal put it: its path comes from another program, and removing
// files on that word could remove a file of the user's.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>

#include "platform/desktop/PortalRequest.h"
#include "platform/desktop/ScreenList.h"

#include <QDBusConnection>

namespace zuv::platform {

class ScreenshotPortal {
  public:
    ScreenshotPortal(QDBusConnection sessionBus, std::ostream& out, PortalTimeouts timeouts = {});

    using Done = std::function<void(ScreenCapture capture)>;
    // As captureScreen, answered later through `done` (exactly once). A
    // failing portal is one line on `out` and a capture with no image.
    void capture(std::size_t index, const std::optional<CaptureArea>& area, std::int64_t maxPixels,
                 Done done) const;

  private:
    QDBusConnection bus_;
    std::ostream& out_;
    PortalTimeouts timeouts_;
};

}  // namespace zuv::platform
