#include "platform/desktop/tray/StatusNotifierItem.h"

#include <atomic>

#include "platform/desktop/tray/StatusNotifierAdaptor.h"
#include "platform/desktop/tray/TrayHosts.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusVariant>

namespace zuv::platform {
namespace {

const QString kItemPath = QStringLiteral("/StatusNotifierItem");
const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");

// The name every item takes: the process id and a number unique in it.
QString nextServiceName() {
    static std::atomic<int> count = 0;
    return QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(++count);
}

// Hosts that follow properties rather than the item's own signals.
void announceChanged(QDBusConnection& bus, const QVariantMap& changed) {
    QDBusMessage message =
        QDBusMessage::createSignal(kItemPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    message << kItemInterface << changed << QStringList();
    bus.send(message);
}

}  // namespace

StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, Handlers handlers)
    : bus_(std::move(bus)),
      handlers_(std::move(handlers)),
      service_(nextServiceName()),
      adaptor_(new StatusNotifierAdaptor(&object_, *this)) {
    registerSniTypes();
    bus_.registerObject(kItemPath, &object_, QDBusConnection::ExportAdaptors);
    bus_.registerService(service_);
}

StatusNotifierItem::~StatusNotifierItem() {
    bus_.unregisterService(service_);
    bus_.unregisterObject(kItemPath);
}

void StatusNotifierItem::registerWithWatcher() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(kStatusNotifierWatcher), QStringLiteral("/StatusNotifierWatcher"),
        QString::fromLatin1(kStatusNotifierWatcher), QStringLiteral("RegisterStatusNotifierItem"));
    call << service_;
    bus_.send(call);
}

void StatusNotifierItem::setImages(SniImages images) {
    if (images == images_) return;
    images_ = std::move(images);
    Q_EMIT adaptor_->NewIcon();
    announceChanged(bus_, {{QStringLiteral("IconPixmap"), QVariant::fromValue(images_)}});
}

void StatusNotifierItem::setTitle(const QString& title) {
    if (title == title_) return;
    title_ = title;
    Q_EMIT adaptor_->NewTitle();
    Q_EMIT adaptor_->XAyatanaNewLabel(title_, title_);
    announceChanged(bus_, {{QStringLiteral("Title"), title_},
                           {QStringLiteral("XAyatanaLabel"), title_},
                           {QStringLiteral("XAyatanaLabelGuide"), title_}});
}

void StatusNotifierItem::setToolTip(const QString& toolTip) {
    if (toolTip == toolTip_) return;
    toolTip_ = toolTip;
    Q_EMIT adaptor_->NewToolTip();
    announceChanged(bus_, {{QStringLiteral("ToolTip"), QVariant::fromValue(sniToolTip())}});
}

}  // namespace zuv::platform
