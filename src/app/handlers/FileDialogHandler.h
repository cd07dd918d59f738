#pragma once

// "fileDialog" messages: open panels for files or folders and the save panel,
// each answered once with one "fileDialogResponse" when it closes.
//
// No nested event loop waits for a panel: the entry returns at once and
// later messages are handled in arrival order while the panel is open.
// Panels are shown one at a time, in the order they were asked for, so their
// answers leave in request order too.

#include <deque>
#include <functional>
#include <memory>

#include "app/core/FileDialogHost.h"
#include "platform/desktop/FilePanels.h"

namespace zuv {

class FileDialogHandler : public FileDialogHost {
  public:
    explicit FileDialogHandler(std::unique_ptr<platform::FilePanels> panels);
    ~FileDialogHandler() override;

    void handlePickFiles(const ZuvMessage::FileDialogPayload& payload,
                         const FileDialogResponseSender& sendResponse) override;
    void handlePickDirectory(const ZuvMessage::FileDialogPayload& payload,
                             const FileDialogResponseSender& sendResponse) override;
    void handleSaveFile(const ZuvMessage::FileDialogPayload& payload,
                        const FileDialogResponseSender& sendResponse) override;

    // What one chosen file reports; never fails (size 0, no type, no tags).
    static ZuvMessage::PickedFileInfo getFileInfo(const std::string& path);
    // The panel settings a request asks for.
    static platform::FilePanelRequest panelRequest(platform::FilePanelRequest::Kind kind,
                                                   const ZuvMessage::FileDialogPayload& payload);

  private:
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
    std::deque<Pending> pending_;
    bool showing_ = false;
    // Panels closing after the handler is gone answer nothing more.
    std::shared_ptr<FileDialogHandler*> self_;
};

}  // namespace zuv
