#include "ui/rendering/builders/images/LocalPictures.h"

#include <algorithm>

#include "ui/rendering/BuildInputs.h"

#include <QFile>

namespace zuv::ui {

namespace fs = std::filesystem;

LocalPictures::LocalPictures(PictureLimits limits, std::size_t capacity, std::int64_t budgetBytes)
    : limits_(limits), capacity_(std::max<std::size_t>(capacity, 1)), budgetBytes_(budgetBytes) {}

LocalPictures& LocalPictures::shared() {
    static LocalPictures pictures;
    return pictures;
}

LocalPictures::FileIdentity LocalPictures::FileIdentity::of(const std::string& path) {
    FileIdentity identity;
    identity.regular = fs::is_regular_file(path, identity.error);
    if (!identity.regular) return identity;
    identity.size = fs::file_size(path, identity.error);
    identity.modified = fs::last_write_time(path, identity.error);
    return identity;
}

namespace {

// A file a build showed (or failed to show) as it was then.
class FileInput final : public BuildInput {
  public:
    FileInput(std::string path, LocalPictures::FileIdentity identity)
        : path_(std::move(path)), identity_(std::move(identity)) {}
    bool unchanged() const override { return LocalPictures::FileIdentity::of(path_) == identity_; }

  private:
    std::string path_;
    LocalPictures::FileIdentity identity_;
};

}  // namespace

PictureResult LocalPictures::fromFile(const std::string& path) {
    FileIdentity identity = FileIdentity::of(path);
    noteBuildInput(std::make_shared<const FileInput>(path, identity));
    // Anything but a regular file (a pipe, a device) could block or never end.
    if (!identity.regular) return {nullptr, "not a regular file"};
    if (identity.error) return {nullptr, identity.error.message()};
    const auto size = identity.size;
    if (size > limits_.maxBytes) {
        return {nullptr, "larger than the size cap of " + std::to_string(limits_.maxBytes) +
                             " bytes (" + std::to_string(size) + ")"};
    }
    if (auto found = entries_.find(path);
        found != entries_.end() && found->second.identity == identity) {
        found->second.used = ++clock_;
        return {found->second.picture, {}};
    }
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {nullptr, file.errorString().toStdString()};
    // Read one byte past the cap: the file may have grown since it was measured.
    const QByteArray bytes = file.read(qint64(limits_.maxBytes) + 1);
    PictureResult result = decodePicture(bytes, limits_);
    if (result.picture) keep(path, {std::move(identity), result.picture, ++clock_});
    return result;
}

PictureResult LocalPictures::fromBase64(std::string_view text) const {
    const auto bytes = strictBase64(text);
    if (!bytes) return {nullptr, "not base64 text"};
    return decodePicture(*bytes, limits_);
}

void LocalPictures::keep(const std::string& path, Entry entry) {
    if (auto found = entries_.find(path); found != entries_.end()) {
        heldBytes_ -= bytesOf(found->second.picture);
        entries_.erase(found);
    }
    heldBytes_ += bytesOf(entry.picture);
    entries_.emplace(path, std::move(entry));
    // The newest stays, even alone over the budget: it is about to be shown.
    while (entries_.size() > 1 && (entries_.size() > capacity_ || heldBytes_ > budgetBytes_)) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(), [](auto& a, auto& b) {
            return a.second.used < b.second.used;
        });
        heldBytes_ -= bytesOf(oldest->second.picture);
        entries_.erase(oldest);
    }
}

}  // namespace zuv::ui
