#include "ui/ViewHostServices.h"

#include "kit/host/HostServices.h"
#include "platform/desktop/ExternalLinks.h"
#include "utils/SecretNodes.h"

namespace zuv::ui {

void connectViewsToDesktop() {
    kit::setHostServices({
        .openLink = [](const std::string& address) { platform::openAddress(address); },
        .secretShown = SecretNodes::mark,
        .secretGone = SecretNodes::unmark,
    });
}

}  // namespace zuv::ui
