#pragma once

// The image and tooltip records of a StatusNotifierItem as they travel on the
// bus: an image is (width, height, ARGB32 bytes in network order), a tooltip
// (icon name, images, title, description).

#include <QByteArray>
#include <QDBusArgument>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>

namespace zuv::platform {

struct SniImage {
    int width = 0;
    int height = 0;
    QByteArray argb;

    bool operator==(const SniImage&) const = default;
};
using SniImages = QList<SniImage>;

struct SniToolTip {
    QString iconName;
    SniImages images;
    QString title;
    QString description;
};

// `image` as the bus carries it, in any format it comes in.
[[nodiscard]] SniImage sniImage(const QImage& image);

// Makes the two records known to QtDBus; once per process, before use.
void registerSniTypes();

QDBusArgument& operator<<(QDBusArgument& argument, const SniImage& image);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniImage& image);
QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& toolTip);

}  // namespace zuv::platform

Q_DECLARE_METATYPE(zuv::platform::SniImage)
Q_DECLARE_METATYPE(zuv::platform::SniToolTip)
