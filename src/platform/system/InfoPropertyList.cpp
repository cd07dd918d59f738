#include "platform/system/InfoPropertyList.h"

#include <QFile>
#include <QXmlStreamReader>

namespace zuv::platform {

std::optional<InfoPropertyList> InfoPropertyList::read(const std::filesystem::path& file) {
    QFile device(QString::fromStdString(file.string()));
    if (!device.open(QIODevice::ReadOnly)) return std::nullopt;
    QXmlStreamReader xml(&device);
    if (!xml.readNextStartElement() || xml.name() != u"plist") return std::nullopt;
    if (!xml.readNextStartElement() || xml.name() != u"dict") return std::nullopt;

    InfoPropertyList list;
    std::string key;
    while (xml.readNextStartElement()) {
        const auto element = xml.name();
        if (element == u"key") {
            key = xml.readElementText().toStdString();
        } else if (element == u"string") {
            list.values_.insert_or_assign(key, xml.readElementText().toStdString());
        } else if (element == u"true" || element == u"false") {
            list.values_.insert_or_assign(key, element == u"true");
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();  // numbers, dates, nested lists: not needed
        }
    }
    if (xml.hasError()) return std::nullopt;
    return list;
}

std::optional<std::string> InfoPropertyList::text(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    if (const auto* value = std::get_if<std::string>(&found->second)) return *value;
    return std::nullopt;
}

std::optional<bool> InfoPropertyList::boolean(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    if (const auto* value = std::get_if<bool>(&found->second)) return *value;
    return std::nullopt;
}

}  // namespace zuv::platform
