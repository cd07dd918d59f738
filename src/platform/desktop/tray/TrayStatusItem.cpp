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
        // registered with it.
        QObject::connect(watcherWatch_, &QDBusServiceWatcher::serviceRegistered, &context_,
                         [this] { showOn(hosts_.current()); });
    }
    trayPoll_.setInterval(kTrayPollMs);
    QObject::connect(&trayPoll_, &QTimer::timeout, &context_, [this] { showWhenATrayExists(); });
    geometryPoll_.setInterval(kGeometryPollMs);
    QObject::connect(&geometryPoll_, &QTimer::timeout, &context_, [this] { followPanelColour(); });
    showWhenATrayExists();
}

TrayStatusItem::~TrayStatusItem() = default;

void TrayStatusItem::showWhenATrayExists() {
    if (notifierItem_ || xembedIcon_) return;
    const TrayHosts hosts = hosts_.current();
    if (hosts.any()) {
        showOn(hosts);
        return;
    }
    if (!reportedNoTray_) {
        reportedNoTray_ = true;
        std::printf("%s\n", hosts_.noTrayReason().c_str());
        std::fflush(stdout);
    }
    trayPoll_.start();
}

void TrayStatusItem::showOn(const TrayHosts& hosts) {
    if (!hosts.any()) {
        showWhenATrayExists();
        return;
    }
    trayPoll_.stop();
    // Asked only once there is a panel to draw for: it may wake the portal.
    if (!foreground_.isValid()) {
        foreground_ = foregroundForScheme(
            Appearance(bus_, QProcessEnvironment::systemEnvironment()).colorScheme());
    }
    if (hosts.statusNotifierWatcher) {
        xembedIcon_.reset();
        geometryPoll_.stop();
        if (!notifierItem_) makeNotifierItem();
        notifierItem_->registerWithWatcher();
    } else if (!notifierItem_ && !xembedIcon_) {
        makeXEmbedIcon();
    }
}

void TrayStatusItem::makeNotifierItem() {
    notifierItem_ = std::make_unique<StatusNotifierItem>(
        bus_, StatusNotifierItem::Handlers{.activate = [this] { activate(); },
                                           .contextMenu = [this] { requestContext(); }});
    refreshIcon();
    notifierItem_->setTitle(title_);
    notifierItem_->setToolTip(toolTip_);
}

void TrayStatusItem::makeXEmbedIcon() {
    xembedIcon_ = std::make_unique<QSystemTrayIcon>();
    QObject::connect(xembedIcon_.get(), &QSystemTrayIcon::activated, &context_,
                     [this](QSystemTrayIcon::ActivationReason reason) { onActivated(reason); });
    refreshIcon();
    xembedIcon_->setToolTip(toolTip_);
    xembedIcon_->show();
    geometryPollsLeft_ = kGeometryPolls;
    geometryPoll_.start();
}

void TrayStatusItem::refreshIcon() {
    if (notifierItem_) {
        SniImages images;
        for (const QImage& image : squareStatusImages(image_, foreground_))
            images.append(sniImage(image));
        notifierItem_->setImages(std::move(images));
    }
    if (xembedIcon_) xembedIcon_->setIcon(statusIcon(image_, foreground_));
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
            activate();
            break;
        case QSystemTrayIcon::Context:
            requestContext();
            break;
        default:
            // The second half of a double click, a middle click: not ours.
            break;
    }
}

void TrayStatusItem::activate() {
    // A StatusNotifierItem host may send Activate twice for a double click;
    // either way it is one toggle.
    if (timing_.acceptActivation(monotonicMs()) && handlers_.activated) handlers_.activated();
}

void TrayStatusItem::requestContext() {
    if (handlers_.contextRequested) handlers_.contextRequested(std::nullopt);
}

void TrayStatusItem::setHandlers(Handlers handlers) {
    handlers_ = std::move(handlers);
}

void TrayStatusItem::setImage(const StatusImage& image) {
    image_ = image;
    refreshIcon();
}

void TrayStatusItem::setTitle(const QString& title) {
    title_ = title;
    if (notifierItem_) notifierItem_->setTitle(title_);
}

void TrayStatusItem::setToolTip(const QString& toolTip) {
    toolTip_ = toolTip;
    if (notifierItem_) notifierItem_->setToolTip(toolTip_);
    if (xembedIcon_) xembedIcon_->setToolTip(toolTip_);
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
    if (!xembedIcon_) return std::nullopt;
    const QRect place = xembedIcon_->geometry();
    if (!place.isValid() || place.isEmpty()) return std::nullopt;
    return place;
}

std::unique_ptr<StatusItem> makeTrayStatusItem() {
    return std::make_unique<TrayStatusItem>(QDBusConnection::sessionBus());
}

}  // namespace zuv::platform
