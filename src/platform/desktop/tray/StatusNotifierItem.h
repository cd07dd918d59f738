#pragma once

// Our own StatusNotifierItem on the session bus: the item's images, its title
// (also as the label that hosts of the Ayatana family draw beside the icon),
// its tooltip, and the host's clicks. Registered with the watcher on request,
// so a watcher that starts or restarts can be told again.

#include <functional>
#include <memory>

#include "platform/desktop/tray/StatusNotifierTypes.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace zuv::platform {

class StatusNotifierAdaptor;

class StatusNotifierItem {
  public:
    struct Handlers {
        std::function<void()> activate;
        std::function<void()> contextMenu;
    };

    StatusNotifierItem(QDBusConnection bus, Handlers handlers);
    ~StatusNotifierItem();
    StatusNotifierItem(const StatusNotifierItem&) = delete;
    StatusNotifierItem& operator=(const StatusNotifierItem&) = delete;

    // Tells the watcher that owns its name now about the item.
    void registerWithWatcher();

    void setImages(SniImages images);
    void setTitle(const QString& title);
    void setToolTip(const QString& toolTip);

    // What the properties read.
    const SniImages& images() const { return images_; }
    const QString& title() const { return title_; }
    SniToolTip sniToolTip() const { return {{}, {}, toolTip_, {}}; }
    const Handlers& handlers() const { return handlers_; }

  private:
    QDBusConnection bus_;
    Handlers handlers_;
    QString service_;
    QObject object_;                  // exported at /StatusNotifierItem
    StatusNotifierAdaptor* adaptor_;  // child of object_
    SniImages images_;
    QString title_;
    QString toolTip_;
};

}  // namespace zuv::platform
