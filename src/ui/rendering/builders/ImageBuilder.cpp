// An image node: a named symbol, or a picture from a remote address, a file
// or base64 text; what cannot be shown becomes the "photo" placeholder.

#include "ui/rendering/BuildInputs.h"
#include "ui/rendering/Builders.h"
#include "ui/rendering/builders/images/ImageStyling.h"
#include "ui/rendering/builders/images/LocalPictures.h"
#include "ui/rendering/builders/images/RemotePictures.h"
#include "utils/DebugPrint.h"
#include "utils/Logger.h"

#include <QUrl>

namespace zuv::ui {

namespace {

// An address the way the driver's platform parses one: not empty, well formed.
bool parsesAsAddress(const std::string& text) {
    return !text.empty() && QUrl(QString::fromStdString(text), QUrl::StrictMode).isValid();
}

kit::View remoteImage(const std::string& address, const view::ImageStyles* styles) {
    const RemotePictures::State state = RemotePictures::shared().picture(address);
    switch (state.phase) {
        case RemotePictures::Phase::Loading:
            return imageLoadingIndicator();
        case RemotePictures::Phase::Loaded:
            return pictureImage(state.picture, styles);
        case RemotePictures::Phase::Failed:
            break;
    }
    return imagePlaceholder();
}

kit::View fileImage(const std::string& path, const view::ImageStyles* styles) {
    PictureResult result = LocalPictures::shared().fromFile(path);
    if (result.picture) return pictureImage(std::move(result.picture), styles);
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    debugPrint("[Image] Failed to load file: " + path + ", exists: " + (exists ? "true" : "false"));
    noteBuildRepeats();
    Logger::shared().warn("[Image] " + path + ": " + result.failure);
    return imagePlaceholder();
}

}  // namespace

kit::View build::image(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    const view::ImageStyles* styles = p.imageStyles();
    if (const std::string* name = p.systemName()) return kit::group({symbolImage(*name, styles)});
    const std::string* type = p.sourceType();
    const std::string* value = p.sourceValue();
    if (type && value) {
        if (*type == "url" && parsesAsAddress(*value)) {
            return kit::group({remoteImage(*value, styles)});
        }
        if (*type == "file") return kit::group({fileImage(*value, styles)});
        if (*type == "data") {
            PictureResult result = LocalPictures::shared().fromBase64(*value);
            if (result.picture)
                return kit::group({pictureImage(std::move(result.picture), styles)});
            Logger::shared().warn("[Image] data: " + result.failure);
        }
    }
    if (type) {
        debugPrint("[Image] Unknown sourceType: " + *type + ", value: " + (value ? *value : "nil"));
        noteBuildRepeats();
    }
    return kit::group({imagePlaceholder()});
}

}  // namespace zuv::ui
