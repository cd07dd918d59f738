#include "ui/rendering/markdown/MarkdownImages.h"

#include <string_view>
#include <utility>
#include <vector>

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/builders/images/LocalPictures.h"
#include "ui/rendering/builders/images/RemotePictures.h"
#include "utils/Logger.h"

#include "kit/Views.h"

#include <QUrl>

namespace zuv::ui::markdown {

using kit::View;

namespace {

constexpr std::size_t kLoggedAddressLength = 120;  // data addresses run to megabytes

// A picture, or why there is none; neither while it downloads.
struct Loading {
    Picture picture;
    std::string failure;
};

std::string schemeOf(std::string_view address) {
    const auto colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    return lowercased(address.substr(0, colon));
}

// "data:" [type] ";base64" "," payload; other data addresses are not read.
Loading fromData(std::string_view address) {
    const auto comma = address.find(',');
    if (comma == std::string_view::npos) return {nullptr, "a data address without data"};
    if (!lowercased(address.substr(0, comma)).ends_with(";base64")) {
        return {nullptr, "only base64 data addresses are read"};
    }
    PictureResult result = LocalPictures::shared().fromBase64(address.substr(comma + 1));
    return {std::move(result.picture), std::move(result.failure)};
}

Loading fromFile(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || !url.isLocalFile() || !url.host().isEmpty()) {
        return {nullptr, "not a local file address"};
    }
    PictureResult result = LocalPictures::shared().fromFile(url.toLocalFile().toStdString());
    return {std::move(result.picture), std::move(result.failure)};
}

Loading load(const std::string& address) {
    const std::string scheme = schemeOf(address);
    if (scheme == "http" || scheme == "https") {
        // The remote loader reports its own failures.
        const RemotePictures::State state = RemotePictures::shared().picture(address);
        return {state.picture, {}};
    }
    if (scheme == "file") return fromFile(address);
    if (scheme == "data") return fromData(address);
    if (scheme.empty()) return {nullptr, "a relative address, and no base to resolve it"};
    return {nullptr, "only http, https, file and data addresses are read"};
}

View standIn(const std::string& caption, const MarkdownLook& look) {
    kit::TextRun run;
    run.text = caption;
    run.color = look.secondaryColor;
    run.font = kit::Font::system(look.bodySize * 0.85);
    kit::TextContent text;
    text.runs = {run};
    std::vector<View> parts{kit::symbol("photo").foregroundColor(look.secondaryColor)};
    if (!caption.empty()) parts.push_back(kit::text(std::move(text)));
    return kit::hstack(std::move(parts), kit::VerticalAlignment::Center, 6)
        .padding(look.codePadding)
        .background(
            kit::shape(kit::Shape::roundedRectangle(look.codeCornerRadius), look.codeBackground));
}

View shown(Picture picture) {
    const QSizeF natural = picture->deviceIndependentSize();
    kit::ImageContent content;
    content.picture = std::move(picture);
    content.resizable = true;
    content.contentMode = kit::ContentMode::Fit;
    kit::FlexibleFrame frame;
    frame.maxWidth = natural.width();
    frame.maxHeight = natural.height();
    frame.alignment = kit::Alignment::topLeading();
    return kit::image(std::move(content)).frame(frame);
}

}  // namespace

View pictureView(const std::string& address, const std::string& caption, const MarkdownLook& look) {
    Loading loading = load(address);
    if (loading.picture) return shown(std::move(loading.picture));
    if (!loading.failure.empty()) {
        const std::string named = address.size() > kLoggedAddressLength
                                      ? address.substr(0, kLoggedAddressLength) + "…"
                                      : address;
        Logger::shared().warn("[Markdown] Picture not shown: " + named + ": " + loading.failure);
    }
    return standIn(caption, look);
}

}  // namespace zuv::ui::markdown
