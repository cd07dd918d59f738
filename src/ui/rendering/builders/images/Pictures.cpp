#include "ui/rendering/builders/images/Pictures.h"

#include <QBuffer>
#include <QImageReader>

namespace zuv::ui {
namespace {

bool inAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

}  // namespace

PictureResult decodePicture(const QByteArray& bytes, const PictureLimits& limits) {
    if (std::uintmax_t(bytes.size()) > limits.maxBytes) {
        return {nullptr,
                "larger than the size cap of " + std::to_string(limits.maxBytes) + " bytes"};
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && std::int64_t(size.width()) * size.height() > limits.maxPixels) {
        return {nullptr, "larger than the size cap of " + std::to_string(limits.maxPixels) +
                             " pixels (" + std::to_string(size.width()) + "x" +
                             std::to_string(size.height()) + ")"};
    }
    QImage image = reader.read();
    if (image.isNull())
        return {nullptr, "not a decodable picture (" + reader.errorString().toStdString() + ")"};
    if (std::int64_t(image.width()) * image.height() > limits.maxPixels) {
        return {nullptr,
                "larger than the size cap of " + std::to_string(limits.maxPixels) + " pixels"};
    }
    return {std::make_shared<const QImage>(std::move(image)), {}};
}

std::optional<QByteArray> strictBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    for (std::size_t i = 0; i + padding < text.size(); ++i) {
        if (!inAlphabet(text[i])) return std::nullopt;
    }
    auto decoded = QByteArray::fromBase64Encoding(QByteArray(text.data(), qsizetype(text.size())),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return *decoded;
}

}  // namespace zuv::ui
