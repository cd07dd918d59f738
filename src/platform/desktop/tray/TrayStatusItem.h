#pragma once

// The status item on QSystemTrayIcon: StatusNotifierItem where a watcher
// runs, XEmbed otherwise.
//
// Qt decides between the two once, when its first tray icon is made, and
// keeps a "no watcher" answer for the life of the process. So the icon is
// made only once some tray exists, and made again whenever a watcher takes
// its bus name (a watcher started after us, or restarted), which registers
// the item with it afresh. With no tray at all the item keeps its state,
// says once why nothing is shown, and appears when a tray starts.

#include <memory>
#include <optional>

#include "platform/desktop/StatusItem.h"
#include "platform/desktop/tray/ClickTiming.h"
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
    void setToolTip(const QString& toolTip) override;
    void setMenu(QMenu* menu) override;
    void popUpMenu(QMenu& menu, std::optional<QPoint> globalPosition) override;
    std::optional<QRect> geometry() const override;

  private:
    void showWhenATrayExists();
    void makeIcon();
    void refreshIcon();
    void followPanelColour();
    void onActivated(int reason);

    QDBusConnection bus_;
    TrayHostProbe hosts_;
    QObject context_;  // receiver of every connection; gone with the item
    QTimer trayPoll_;
    QTimer geometryPoll_;
    int geometryPollsLeft_ = 0;
    QDBusServiceWatcher* watcherWatch_ = nullptr;  // child of context_
    std::unique_ptr<QSystemTrayIcon> icon_;
    bool reportedNoTray_ = false;

    Handlers handlers_;
    StatusImage image_;
    QString toolTip_;
    QColor foreground_;  // invalid until a tray exists
    ClickTiming timing_;
};

// The desktop's status item on the session bus.
[[nodiscard]] std::unique_ptr<StatusItem> makeTrayStatusItem();

}  // namespace zuv::platform
