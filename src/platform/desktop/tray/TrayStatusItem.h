#pragma once

// The status item on the desktop's tray. Where a StatusNotifierWatcher runs,
// it is our own StatusNotifierItem: its image, and its title as the title,
// the tooltip and the label that Ayatana-family hosts draw beside the icon.
// Otherwise, on an XEmbed tray, a QSystemTrayIcon that shows the image alone
// (a square slot has no room for text) with the title in its tooltip.
//
// Qt decides between its own StatusNotifierItem and XEmbed once, when its
// first tray icon is made, so a QSystemTrayIcon is made only while no watcher
// runs. A watcher that takes its bus name (started after us, or restarted)
// gets our item registered with it, in place of any XEmbed icon. With no
// tray at all the item keeps its state, says once why nothing is shown, and
// appears when a tray starts.

#include <memory>
#include <optional>

#include "platform/desktop/StatusItem.h"
#include "platform/desktop/tray/ClickTiming.h"
#include "platform/desktop/tray/StatusNotifierItem.h"
#include "platform/desktop/tray/TrayHosts.h"

#include <QColor>
#include <QDBusConnection>
#include <QObject>
#include <QTimer>

class QDBusServiceWatcher;
class QSystemTrayIcon;

namespace zuv::platform {

class TrayStatusItem final : public StatusItem {
  public:
    explicit TrayStatusItem(QDBusConnection sessionBus);
    ~TrayStatusItem() override;

    void setHandlers(Handlers handlers) override;
    void setImage(const StatusImage& image) override;
    void setTitle(const QString& title) override;
    void setToolTip(const QString& toolTip) override;
    void setMenu(QMenu* menu) override;
    void popUpMenu(QMenu& menu, std::optional<QPoint> globalPosition) override;
    std::optional<QRect> geometry() const override;

  private:
    void showWhenATrayExists();
    void showOn(const TrayHosts& hosts);
    void makeNotifierItem();
    void makeXEmbedIcon();
    void refreshIcon();
    void followPanelColour();
    void onActivated(int reason);
    void activate();
    void requestContext();

    QDBusConnection bus_;
    TrayHostProbe hosts_;
    QObject context_;  // receiver of every connection; gone with the item
    QTimer trayPoll_;
    QTimer geometryPoll_;
    int geometryPollsLeft_ = 0;
    QDBusServiceWatcher* watcherWatch_ = nullptr;       // child of context_
    std::unique_ptr<StatusNotifierItem> notifierItem_;  // where a watcher runs
    std::unique_ptr<QSystemTrayIcon> xembedIcon_;       // on an XEmbed tray otherwise
    bool reportedNoTray_ = false;

    Handlers handlers_;
    StatusImage image_;
    QString title_;
    QString toolTip_;
    QColor foreground_;  // invalid until a tray exists
    ClickTiming timing_;
};

// The desktop's status item on the session bus.
[[nodiscard]] std::unique_ptr<StatusItem> makeTrayStatusItem();

}  // namespace zuv::platform
