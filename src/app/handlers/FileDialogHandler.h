#pragma once

// "fileDialog" messages: open panels for files or folders and the save panel,
// each answered once with one "fileDialogResponse" when it closes; an
// unknown action is answered cancelled at once. Main thread only.
//
// No nested event loop waits for a panel: the entry returns at once and
// later messages are handled in arrival order while the panel is open.
// Panels are shown one at a time, in the order they were asked for, so their
// answers leave in request order too.

#include <deque>
#include <functional>
#include <iostream>
#include <memory>
#include <span>

#include "app/core/Senders.h"
#include "app/services/ActionTable.h"
#include "platform/desktop/FilePanels.h"
#include "protocol/ZuvMessage.h"

namespace zuv {

class FileDialogHandler {
  public:
    // Diagnostics (unknown actions) go to `out`.
    explicit FileDialogHandler(std::unique_ptr<platform::FilePanels> panels,
                               std::ostream& out = std::cout);
    ~FileDialogHandler();

    void handle(const ZuvMessage::FileDialogPayload& payload,
                const FileDialogResponseSender& sendResponse);
    void handlePickFiles(const ZuvMessage::FileDialogPayload& payload,
                         const FileDialogResponseSender& sendResponse);
    void handlePickDirectory(const ZuvMessage::FileDialogPayload& payload,
                             const FileDialogResponseSender& sendResponse);
    void handleSaveFile(const ZuvMessage::FileDialogPayload& payload,
                        const FileDialogResponseSender& sendResponse);

    // What one chosen file reports; never fails (size 0, no type, no tags).
    static ZuvMessage::PickedFileInfo getFileInfo(const std::string& path);
    // The panel settings a request asks for.
    static platform::FilePanelRequest panelRequest(platform::FilePanelRequest::Kind kind,
                                                   const ZuvMessage::FileDialogPayload& payload);

  private:
    using Action = ActionEntry<void (FileDialogHandler::*)(const ZuvMessage::FileDialogPayload&,
                                                           const FileDialogResponseSender&)>;
    static std::span<const Action> actions();

    struct Pending {
        platform::FilePanelRequest request;
        std::string requestId;
        FileDialogResponseSender sendResponse;
    };

    void enqueue(platform::FilePanelRequest::Kind kind,
                 const ZuvMessage::FileDialogPayload& payload,
                 const FileDialogResponseSender& sendResponse);
    void showNext();
    void answer(const Pending& pending, const platform::FilePanelResult& result);

    std::unique_ptr<platform::FilePanels> panels_;
    std::ostream& out_;
    std::deque<Pending> pending_;
    bool showing_ = false;
    // Panels closing after the handler is gone answer nothing more.
    std::shared_ptr<FileDialogHandler*> self_;
};

}  // namespace zuv
