#include "app/RuntimeFeatures.h"

#include "app/core/BundleLayout.h"
#include "app/handlers/ClipboardHandler.h"
#include "app/services/PlatformServices.h"

namespace zuv {

AppFeatures makeRuntimeFeatures(platform::Clipboard& clipboard) {
    AppFeatures features;
    features.clipboard = [handler = std::make_shared<const ClipboardHandler>(clipboard)](
                             const ZuvMessage::ClipboardPayload& payload,
                             const EventSender& sendEvent) { handler->handle(payload, sendEvent); };
    // Platform services register with features.services.setHandler(name, handler).
    installPlatformServices(features, currentExecutablePath());
    return features;
}

}  // namespace zuv
