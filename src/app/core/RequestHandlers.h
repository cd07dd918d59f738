#pragma once

// The request handlers the dispatcher calls, each with its payload and the
// reply sender of that message. Main thread only.

#include <functional>

#include "app/core/ReplySenders.h"
#include "protocol/ZuvMessage.h"

namespace zuv {

using ClipboardRoute =
    std::function<void(const ZuvMessage::ClipboardPayload& payload, const EventSender& sendEvent)>;
// Returns at once; its answers leave later, from its own queue.
using UserDefaultsRoute = std::function<void(const ZuvMessage::UserDefaultsPayload& payload,
                                             const EventSender& sendEvent)>;

// The three panels; each runs modally and answers once through the sender.
class FileDialogHost {
  public:
    virtual ~FileDialogHost() = default;

    virtual void handlePickFiles(const ZuvMessage::FileDialogPayload& payload,
                                 const FileDialogResponseSender& sendResponse) = 0;
    virtual void handlePickDirectory(const ZuvMessage::FileDialogPayload& payload,
                                     const FileDialogResponseSender& sendResponse) = 0;
    virtual void handleSaveFile(const ZuvMessage::FileDialogPayload& payload,
                                const FileDialogResponseSender& sendResponse) = 0;
};

}  // namespace zuv
