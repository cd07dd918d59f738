#include "app/handlers/FileDialogHandler.h"

#include <filesystem>

#include "platform/system/FileFacts.h"
#include "utils/DebugPrint.h"

namespace zuv {
namespace {

using Kind = platform::FilePanelRequest::Kind;

// Types by extension first; the type names only when no extension was given.
std::optional<std::vector<std::string>> allowedTypes(const ZuvMessage::FileDialogPayload& payload) {
    const auto collect = [](const std::vector<std::string>& names, auto lookUp) {
        std::vector<std::string> types;
        for (const auto& name : names) {
            if (auto type = lookUp(name)) types.push_back(std::move(*type));
        }
        return types;
    };
    if (payload.extensions && !payload.extensions->empty()) {
        return collect(*payload.extensions, platform::mimeTypeForExtension);
    }
    if (payload.uttypes && !payload.uttypes->empty()) {
        return collect(*payload.uttypes, platform::knownMimeType);
    }
    return std::nullopt;
}

ZuvMessage::FileDialogResponse responseFor(const std::string& requestId, bool cancelled) {
    ZuvMessage::FileDialogResponse response;
    response.type = "fileDialogResponse";
    response.requestId = requestId;
    response.cancelled = cancelled;
    return response;
}

}  // namespace

FileDialogHandler::FileDialogHandler(std::unique_ptr<platform::FilePanels> panels,
                                     std::ostream& out)
    : panels_(std::move(panels)), out_(out), self_(std::make_shared<FileDialogHandler*>(this)) {}

FileDialogHandler::~FileDialogHandler() {
    *self_ = nullptr;
}

platform::FilePanelRequest FileDialogHandler::panelRequest(
    Kind kind, const ZuvMessage::FileDialogPayload& payload) {
    platform::FilePanelRequest request;
    request.kind = kind;
    request.title = payload.title;
    request.message = payload.message;
    request.buttonLabel = payload.buttonLabel;
    request.directory = payload.directory;
    request.showsHiddenFiles = payload.showsHiddenFiles;
    if (kind == Kind::Save) {
        request.filename = payload.filename;
        request.nameFieldLabel = payload.nameFieldLabel;
        request.showsTagField = payload.showsTagField;
    } else {
        request.resolvesSymlinks = payload.resolvesAliases;
        request.multiple = payload.multiple.value_or(false);
    }
    if (kind != Kind::OpenDirectories) {
        request.allowedTypes = allowedTypes(payload);
        request.allowsOtherFileTypes = payload.allowsOtherFileTypes;
    }
    if (kind != Kind::OpenFiles) request.canCreateDirectories = payload.canCreateDirectories;
    return request;
}

std::span<const FileDialogHandler::Action> FileDialogHandler::actions() {
    static constexpr Action kActions[] = {
        {"pickFiles", &FileDialogHandler::handlePickFiles},
        {"pickDirectory", &FileDialogHandler::handlePickDirectory},
        {"saveFile", &FileDialogHandler::handleSaveFile},
    };
    return kActions;
}

void FileDialogHandler::handle(const ZuvMessage::FileDialogPayload& payload,
                               const FileDialogResponseSender& sendResponse) {
    if (!runAction(*this, actions(), payload.action, payload, sendResponse)) {
        debugPrintTo(out_, "Unknown fileDialog action:", payload.action);
        sendResponse(responseFor(payload.requestId, true));
    }
}

void FileDialogHandler::handlePickFiles(const ZuvMessage::FileDialogPayload& payload,
                                        const FileDialogResponseSender& sendResponse) {
    enqueue(Kind::OpenFiles, payload, sendResponse);
}

void FileDialogHandler::handlePickDirectory(const ZuvMessage::FileDialogPayload& payload,
                                            const FileDialogResponseSender& sendResponse) {
    enqueue(Kind::OpenDirectories, payload, sendResponse);
}

void FileDialogHandler::handleSaveFile(const ZuvMessage::FileDialogPayload& payload,
                                       const FileDialogResponseSender& sendResponse) {
    enqueue(Kind::Save, payload, sendResponse);
}

void FileDialogHandler::enqueue(Kind kind, const ZuvMessage::FileDialogPayload& payload,
                                const FileDialogResponseSender& sendResponse) {
    pending_.push_back({panelRequest(kind, payload), payload.requestId, sendResponse});
    if (!showing_) showNext();
}

void FileDialogHandler::showNext() {
    if (pending_.empty()) return;
    showing_ = true;
    panels_->show(pending_.front().request, [weak = std::weak_ptr<FileDialogHandler*>(self_)](
                                                const platform::FilePanelResult& result) {
        const auto self = weak.lock();
        if (!self || *self == nullptr) return;
        FileDialogHandler& handler = **self;
        const Pending pending = std::move(handler.pending_.front());
        handler.pending_.pop_front();
        handler.showing_ = false;
        handler.answer(pending, result);
        handler.showNext();
    });
}

void FileDialogHandler::answer(const Pending& pending, const platform::FilePanelResult& result) {
    const bool confirmed = result.accepted && !result.paths.empty();
    auto response = responseFor(pending.requestId, !confirmed);
    if (confirmed) {
        switch (pending.request.kind) {
            case Kind::OpenFiles:
                response.files.emplace();
                for (const auto& path : result.paths) response.files->push_back(getFileInfo(path));
                break;
            case Kind::OpenDirectories:
                response.directories = result.paths;
                break;
            case Kind::Save:
                response.saveResult = ZuvMessage::SaveResultInfo{result.paths.front(), result.tags};
                break;
        }
    }
    pending.sendResponse(response);
}

ZuvMessage::PickedFileInfo FileDialogHandler::getFileInfo(const std::string& path) {
    const auto facts = platform::fileFacts(path);
    return {std::filesystem::path(path).filename().string(), path, facts.size, facts.type,
            facts.tags};
}

}  // namespace zuv
