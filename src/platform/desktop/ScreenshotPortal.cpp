#include "platform/desktop/ScreenshotPortal.h"

#include <string>
#include <utility>

#include "platform/desktop/ScreenshotFile.h"
#include "utils/DebugPrint.h"

#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace zuv::platform {
namespace {

const QString kInterface = QStringLiteral("org.freedesktop.portal.Screenshot");

// Where the asked-for screen and area lie in the whole desktop.
struct DesktopCut {
    QRectF desktop;
    QRectF region;
};

std::optional<DesktopCut> cutFor(std::size_t index, const std::optional<CaptureArea>& area) {
    const auto screens = QGuiApplication::screens();
    if (index >= std::size_t(screens.size())) return std::nullopt;
    QRectF desktop;
    for (const QScreen* screen : screens) desktop |= QRectF(screen->geometry());
    const QRectF frame = screens[qsizetype(index)]->geometry();
    // Only what lies on the screen can be cut out.
    const QRectF region =
        area ? QRectF(frame.x() + area->x, frame.y() + area->y, area->width, area->height)
                   .intersected(frame)
             : frame;
    if (region.isEmpty()) return std::nullopt;
    return DesktopCut{desktop, region};
}

}  // namespace

ScreenshotPortal::ScreenshotPortal(QDBusConnection sessionBus, std::ostream& out,
                                   PortalTimeouts timeouts)
    : bus_(std::move(sessionBus)), out_(out), timeouts_(timeouts) {}

void ScreenshotPortal::capture(std::size_t index, const std::optional<CaptureArea>& area,
                               std::int64_t maxPixels, Done done) const {
    const auto cut = cutFor(index, area);
    if (!cut) {
        done({});
        return;
    }
    auto& out = out_;
    const auto fail = [&out](const std::string& why) {
        plainPrintTo(out, "Screenshot through the desktop portal failed: " + why);
    };
    // Asks for no dialog; the portal may still show one, hence the long timeout.
    const QVariantMap options{{QStringLiteral("interactive"), false},
                              {QStringLiteral("modal"), false}};
    sendPortalRequest(
        bus_, kInterface, QStringLiteral("Screenshot"), {QString(), options}, timeouts_,
        [cut = *cut, maxPixels, fail, done = std::move(done)](const PortalOutcome& outcome) {
            if (!outcome.results) {
                fail(outcome.failure);
                done({});
                return;
            }
            const QUrl uri(outcome.results->value(QStringLiteral("uri")).toString());
            if (!uri.isLocalFile()) {
                fail("its answer names no local file");
                done({});
                return;
            }
            auto capture =
                captureFromDesktopPicture(uri.toLocalFile(), cut.desktop, cut.region, maxPixels);
            if (capture.status == ScreenCapture::Status::NoImage) {
                fail("its picture could not be read");
            }
            done(std::move(capture));
        });
}

}  // namespace zuv::platform
