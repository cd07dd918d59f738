// Message dispatch: every inbound message is handled on the main thread, in
// arrival order, by the part of the runtime that serves its kind.

#include "app/core/AppDelegate.h"
#include "app/core/DiagnosticNames.h"
#include "app/core/Unavailable.h"
#include "utils/DebugPrint.h"

namespace zuv {
namespace {

// The line a kind writes before it is handled (render and patch write theirs later).
void announce(std::ostream&, const ZuvMessage::RenderPayload&) {}
void announce(std::ostream&, const ZuvMessage::PatchPayload&) {}
void announce(std::ostream& out, const ZuvMessage::NotifyPayload& p) {
    debugPrintTo(out, "Notification (legacy) - title:", p.title);
}
void announce(std::ostream& out, const ZuvMessage::NotificationPayload& p) {
    debugPrintTo(out, "Notification - action:", p.action);
}
void announce(std::ostream& out, const ZuvMessage::ClipboardPayload& p) {
    debugPrintTo(out, "Clipboard - action:", p.action);
}
void announce(std::ostream& out, const ZuvMessage::FileDialogPayload& p) {
    debugPrintTo(out, "FileDialog - action:", p.action);
}
void announce(std::ostream& out, const ZuvMessage::UserDefaultsPayload& p) {
    debugPrintTo(out, "UserDefaults - action:", p.action);
}
void announce(std::ostream& out, const ZuvMessage::ServicePayload& p) {
    debugPrintTo(out, "Service - " + p.service + ":" + p.action);
}
void announce(std::ostream& out, const ZuvMessage::ActionPayload& p) {
    debugPrintTo(out, "Action - nodeId:", p.nodeId, "action:", p.action);
}
void announce(std::ostream& out, const ZuvMessage::SettingsRenderPayload& p) {
    debugPrintTo(out, "Settings render - tabs:", p.tabs.size());
}
void announce(std::ostream& out, const ZuvMessage::SettingsOpen&) {
    debugPrintTo(out, "Settings open");
}
void announce(std::ostream& out, const ZuvMessage::SettingsClose&) {
    debugPrintTo(out, "Settings close");
}
void announce(std::ostream& out, const ZuvMessage::Quit&) {
    debugPrintTo(out, "Quit message received");
}

template <class Config>
std::string iconItem(const std::optional<Config>& block) {
    if (!block || !block->icon) return "nil";
    return statusIconDescription(*block->icon);
}

template <class Config>
std::string titleItem(const std::optional<Config>& block) {
    return block && block->title ? *block->title : "nil";
}

template <class Config>
auto iconOf(const std::optional<Config>& block) {
    return block ? block->icon : std::nullopt;
}

template <class Config>
std::optional<std::string> titleOf(const std::optional<Config>& block) {
    return block ? block->title : std::nullopt;
}

}  // namespace

// One per message: its own copy of the message and the delegate held weakly.
// A kind is dropped once the delegate is gone; its line is written first.
struct AppDelegate::DispatchJob {
    std::weak_ptr<AppDelegate> delegate;
    ZuvMessage message;
    std::ostream* out;

    void operator()() const {
        std::visit(
            [this](const auto& payload) {
                announce(*out, payload);
                if (const auto self = delegate.lock()) self->route(payload);
            },
            message.kind);
    }
};

void AppDelegate::handleMessage(ZuvMessage message) {
    debugPrintTo(platform_.out, "handleMessage called");
    platform_.mainQueue.post(DispatchJob{weak_from_this(), std::move(message), &platform_.out});
}

void AppDelegate::route(const ZuvMessage::RenderPayload& payload) {
    std::ostream& out = platform_.out;
    debugPrintTo(out, "Rendering - icon:", iconItem(payload.statusBar),
                 "title:", titleItem(payload.statusBar));
    if (payload.fonts) {
        debugPrintTo(out, "Registering " + std::to_string(payload.fonts->size()) + " custom fonts");
        if (features_.fonts) {
            features_.fonts->registerFonts(*payload.fonts);
        } else {
            reportUnavailable(out, "fonts");
        }
    }
    StatusBarHost* statusBar = statusBarController_.get();
    if (statusBar != nullptr) {
        statusBar->updateStatusBar(iconOf(payload.statusBar), titleOf(payload.statusBar));
        if (payload.window)
            statusBar->updateWindowSize(payload.window->width, payload.window->height);
        if (payload.menu) statusBar->updateMenu(*payload.menu);
    } else {
        reportUnavailable(out, "status bar");
    }
    if (payload.hotkeys) {
        if (features_.hotkeys) {
            features_.hotkeys->updateHotkeys(*payload.hotkeys);
        } else {
            reportUnavailable(out, "hotkeys");
        }
    }
    if (!payload.root) {
        debugPrintTo(out, "No root view in payload");
        return;
    }
    debugPrintTo(out, "Updating content with root type:", rootViewType(*payload.root));
    if (statusBar != nullptr) statusBar->updateContent(*payload.root);
}

void AppDelegate::route(const ZuvMessage::PatchPayload& payload) {
    debugPrintTo(platform_.out,
                 "Patching - " + std::to_string(payload.patches.size()) + " patches");
    StatusBarHost* statusBar = statusBarController_.get();
    if (statusBar == nullptr) {
        reportUnavailable(platform_.out, "status bar");
        return;
    }
    statusBar->updateStatusBar(iconOf(payload.statusBar), titleOf(payload.statusBar));
    if (payload.window) statusBar->updateWindowSize(payload.window->width, payload.window->height);
    statusBar->applyPatches(payload.patches);
}

void AppDelegate::route(const ZuvMessage::NotifyPayload& payload) {
    if (NotificationHost* service = notificationService()) {
        service->sendLegacyNotification(payload);
    } else {
        reportUnavailable(platform_.out, "notifications");
    }
}

void AppDelegate::route(const ZuvMessage::NotificationPayload& payload) {
    if (NotificationHost* service = notificationService()) {
        service->handle(payload);
    } else {
        reportUnavailable(platform_.out, "notifications");
    }
}

void AppDelegate::route(const ZuvMessage::ClipboardPayload& payload) {
    if (features_.clipboard) {
        features_.clipboard(payload, eventSender());
    } else {
        reportUnavailable(platform_.out, "clipboard");
    }
}

void AppDelegate::route(const ZuvMessage::FileDialogPayload& payload) {
    const FileDialogResponseSender sendResponse =
        makeFileDialogResponseSender(server_, platform_.out);
    using Panel = void (FileDialogHost::*)(const ZuvMessage::FileDialogPayload&,
                                           const FileDialogResponseSender&);
    Panel panel = nullptr;
    if (payload.action == "pickFiles") panel = &FileDialogHost::handlePickFiles;
    if (payload.action == "pickDirectory") panel = &FileDialogHost::handlePickDirectory;
    if (payload.action == "saveFile") panel = &FileDialogHost::handleSaveFile;
    if (panel == nullptr) {
        debugPrintTo(platform_.out, "Unknown fileDialog action:", payload.action);
        ZuvMessage::FileDialogResponse cancelled;
        cancelled.type = "fileDialogResponse";
        cancelled.requestId = payload.requestId;
        cancelled.cancelled = true;
        sendResponse(cancelled);
        return;
    }
    if (!features_.fileDialogs) {
        reportUnavailable(platform_.out, "file dialogs");
        return;
    }
    (features_.fileDialogs.get()->*panel)(payload, sendResponse);
}

void AppDelegate::route(const ZuvMessage::UserDefaultsPayload& payload) {
    if (features_.userDefaults) {
        features_.userDefaults(payload, eventSender());
    } else {
        reportUnavailable(platform_.out, "user defaults");
    }
}

void AppDelegate::route(const ZuvMessage::ServicePayload& payload) {
    features_.services.route(payload, makeServiceResponseSender(server_, platform_.out));
}

void AppDelegate::route(const ZuvMessage::ActionPayload& payload) {
    if (statusBarController_) {
        statusBarController_->handleAction(payload.nodeId, payload.action, payload.params);
    } else {
        reportUnavailable(platform_.out, "status bar");
    }
}

void AppDelegate::route(const ZuvMessage::SettingsRenderPayload& payload) {
    SettingsWindowHost* settings = settingsController();
    if (settings == nullptr) {
        reportUnavailable(platform_.out, "settings window");
        return;
    }
    settings->setOnEvent(eventSender());
    settings->render(payload);
}

void AppDelegate::route(const ZuvMessage::SettingsOpen&) {
    if (SettingsWindowHost* settings = settingsController()) {
        settings->show();
    } else {
        reportUnavailable(platform_.out, "settings window");
    }
}

void AppDelegate::route(const ZuvMessage::SettingsClose&) {
    if (SettingsWindowHost* settings = settingsController()) {
        settings->close();
    } else {
        reportUnavailable(platform_.out, "settings window");
    }
}

void AppDelegate::route(const ZuvMessage::Quit&) {
    platform_.terminate();
}

}  // namespace zuv
