#pragma once

// What the dispatcher asks of the file dialogs: three panels, each answered
// once through the sender when it closes; no entry waits for the user. Main
// thread only.

#include "app/core/Senders.h"
#include "protocol/ZuvMessage.h"

namespace zuv {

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
