#include "platform/desktop/tray/TrayStatusItem.h"

#include <cstdio>

#include "platform/desktop/Appearance.h"
#include "platform/desktop/PopoverPlacement.h"
#include "platform/desktop/tray/PanelForeground.h"
#include "platform/desktop/tray/StatusIconPixmaps.h"

#include <QCursor>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QMenu>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStyleHints>
#include <QSystemTrayIcon>

namespace zuv::platform {
namespace {

constexpr int kTrayPollMs = 1000;
constexpr int kGeometryPollMs = 200;
constexpr int kGeometryPolls = 25;

QRect availableAround(QPoint point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace

TrayStatusItem::TrayStatusItem(QDBusConnection sessionBus)
    : bus_(sessionBus),
      hosts_(sessionBus),
      timing_(QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
    if (sessionBus.isConnected()) {
        watcherWatch_ =
            new QDBusServiceWatcher(QString::fromLatin1(kStatusNotifierWatcher), sessionBus,
                                    QDBusServiceWatcher::WatchForRegistration, &context_);
        // A watcher that starts (or starts again) must end with our item
        // registered: a fresh icon registers itself.
        QObject::connect(watcherWatch_, &QDBusServiceWatcher::serviceRegistered, &context_,
                         [this] { makeIcon(); });
    }
    trayPoll_.setInterval(kTrayPollMs);
    QObject::connect(&trayPoll_, &QTimer::timeout, &context_, [this] { showWhenATrayExists(); });
    geometryPoll_.setInterval(kGeometryPollMs);
    QObject::connect(&geometryPoll_, &QTimer::timeout, &context_, [this] { followPanelColour(); });
    showWhenATrayExists();
}

TrayStatusItem::~TrayStatusItem() = default;

void TrayStatusItem::showWhenATrayExists() {
    if (icon_) return;
    if (hosts_.current().any()) {
        trayPoll_.stop();
        makeIcon();
        return;
    }
    if (!reportedNoTray_) {
        reportedNoTray_ = true;
        std::printf("%s\n", hosts_.noTrayReason().c_str());
        std::fflush(stdout);
    }
    trayPoll_.start();
}

void TrayStatusItem::makeIcon() {
    if (!hosts_.current().any()) {
        icon_.reset();
        showWhenATrayExists();
        return;
    }
    // Asked only once there is a panel to draw for: it may wake the portal.
    if (!foreground_.isValid()) {
        foreground_ = foregroundForScheme(
            Appearance(bus_, QProcessEnvironment::systemEnvironment()).colorScheme());
    }
    icon_ = std::make_unique<QSystemTrayIcon>();
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated, &context_,
                     [this](QSystemTrayIcon::ActivationReason reason) { onActivated(reason); });
    refreshIcon();
    icon_->setToolTip(toolTip_);
    icon_->show();
    geometryPollsLeft_ = kGeometryPolls;
    geometryPoll_.start();
}

void TrayStatusItem::refreshIcon() {
    if (icon_) icon_->setIcon(statusIcon(image_, foreground_));
}

// XEmbed trays place the icon in a window we can see: once it has a place,
// the panel behind it tells which colour reads on it.
void TrayStatusItem::followPanelColour() {
    const auto place = geometry();
    if (--geometryPollsLeft_ <= 0 || place) geometryPoll_.stop();
    if (!place) return;
    const auto background = panelBackgroundAt(*place);
    if (!background) return;
    const QColor foreground = foregroundOver(*background);
    if (foreground == foreground_) return;
    foreground_ = foreground;
    refreshIcon();
}

void TrayStatusItem::onActivated(int reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            // A StatusNotifierItem host may send Activate twice for a double
            // click; either way it is one toggle.
            if (timing_.acceptActivation(monotonicMs()) && handlers_.activated) {
                handlers_.activated();
            }
            break;
        case QSystemTrayIcon::Context:
            if (handlers_.contextRequested) handlers_.contextRequested(std::nullopt);
            break;
        default:
            // The second half of a double click, a middle click: not ours.
            break;
    }
}

void TrayStatusItem::setHandlers(Handlers handlers) {
    handlers_ = std::move(handlers);
}

void TrayStatusItem::setImage(const StatusImage& image) {
    image_ = image;
    refreshIcon();
}

void TrayStatusItem::setToolTip(const QString& toolTip) {
    toolTip_ = toolTip;
    if (icon_) icon_->setToolTip(toolTip_);
}

// Our own menu is shown on the tray's context request (popUpMenu), so rows
// that hold views work everywhere; it is not handed to the tray to draw.
void TrayStatusItem::setMenu(QMenu* /*menu*/) {}

void TrayStatusItem::popUpMenu(QMenu& menu, std::optional<QPoint> globalPosition) {
    const QPoint cursor = globalPosition.value_or(QCursor::pos());
    const auto place = geometry();
    const QRect available = availableAround(place ? place->center() : cursor);
    menu.popup(placePopover(menu.sizeHint(), place, cursor, available).topLeft());
}

std::optional<QRect> TrayStatusItem::geometry() const {
    if (!icon_) return std::nullopt;
    const QRect place = icon_->geometry();
    if (!place.isValid() || place.isEmpty()) return std::nullopt;
    return place;
}

std::unique_ptr<StatusItem> makeTrayStatusItem() {
    return std::make_unique<TrayStatusItem>(QDBusConnection::sessionBus());
}

}  // namespace zuv::platform
