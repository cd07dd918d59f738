#pragma once

// Pictures decoded from bytes the driver names: bounded in bytes and pixels,
// so a huge or hostile file costs a failure placeholder rather than memory.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QImage>

namespace zuv::ui {

struct PictureLimits {
    std::uintmax_t maxBytes = 20 * 1024 * 1024;  // a file, a download, decoded base64
    std::int64_t maxPixels = 40'000'000;         // width × height once decoded
};

using Picture = std::shared_ptr<const QImage>;

// A picture, or why there is none.
struct PictureResult {
    Picture picture;
    std::string failure;
};

// What decoded pictures may hold in memory in one cache.
inline constexpr std::int64_t kPictureCacheBytes = 256 * 1024 * 1024;

inline std::int64_t bytesOf(const Picture& picture) {
    return picture ? std::int64_t(picture->sizeInBytes()) : 0;
}

PictureResult decodePicture(const QByteArray& bytes, const PictureLimits& limits);

// Standard base64 only: the alphabet, padded to whole quads, no blanks or line
// breaks. Nothing when the text is anything else.
std::optional<QByteArray> strictBase64(std::string_view text);

}  // namespace zuv::ui
