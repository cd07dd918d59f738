#include "ui/UrlCatcher.h"

#include <QDesktopServices>

namespace zuv::ui::testing {

UrlCatcher::UrlCatcher(std::initializer_list<const char*> schemes) : schemes_(schemes) {
    for (const char* scheme : schemes_) QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlCatcher::~UrlCatcher() {
    for (const char* scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
}

void UrlCatcher::open(const QUrl& url) {
    opened.push_back(url.toString().toStdString());
}

}  // namespace zuv::ui::testing
