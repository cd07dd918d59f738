#include "platform/system/FileFacts.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <QMimeDatabase>
#include <QString>

namespace zuv::platform {
namespace {

constexpr const char* kTagsAttribute = "user.xdg.tags";

std::string tagAttribute(const std::string& path) {
    const ssize_t length = ::getxattr(path.c_str(), kTagsAttribute, nullptr, 0);
    if (length <= 0) return {};
    std::string value(std::size_t(length), '\0');
    const ssize_t read = ::getxattr(path.c_str(), kTagsAttribute, value.data(), value.size());
    if (read < 0) return {};
    value.resize(std::size_t(read));
    return value;
}

}  // namespace

std::vector<std::string> splitTagList(const std::string& list) {
    std::vector<std::string> tags;
    std::size_t from = 0;
    while (from <= list.size()) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        if (comma > from) tags.push_back(list.substr(from, comma - from));
        from = comma + 1;
    }
    return tags;
}

std::optional<std::string> mimeTypeForExtension(const std::string& extension) {
    if (extension.empty()) return std::nullopt;
    const auto type = QMimeDatabase().mimeTypeForFile(QString::fromStdString("file." + extension),
                                                      QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault()) return std::nullopt;
    return type.name().toStdString();
}

std::optional<std::string> knownMimeType(const std::string& name) {
    const auto type = QMimeDatabase().mimeTypeForName(QString::fromStdString(name));
    if (!type.isValid()) return std::nullopt;
    return type.name().toStdString();
}

FileFacts fileFacts(const std::string& path) {
    FileFacts facts;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return facts;
    facts.size = std::int64_t(status.st_size);
    facts.type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(path)).name().toStdString();
    facts.tags = splitTagList(tagAttribute(path));
    return facts;
}

}  // namespace zuv::platform
