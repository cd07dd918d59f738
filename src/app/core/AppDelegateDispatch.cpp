// Message dispatch: every inbound message is handled on the main thread, in
// arrival order, by the part of the runtime that serves its kind.

#include "app/core/AppDelegate.h"
#include "app/core/DiagnosticNames.h"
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
        host_->fonts().registerFonts(*payload.fonts);
    }
    StatusBarHost& statusBar = *statusBarController_;
    statusBar.updateStatusBar(iconOf(payload.statusBar), titleOf(payload.statusBar));
    if (payload.window) statusBar.updateWindowSize(payload.window->width, payload.window->height);
    if (payload.menu) statusBar.updateMenu(*payload.menu);
    if (payload.hotkeys) host_->hotkeys().updateHotkeys(*payload.hotkeys);
    if (!payload.root) {
        debugPrintTo(out, "No root view in payload");
        return;
    }
    debugPrintTo(out, "Updating content with root type:", rootViewType(*payload.root));
    statusBar.updateContent(*payload.root);
}

void AppDelegate::route(const ZuvMessage::PatchPayload& payload) {
    debugPrintTo(platform_.out,
                 "Patching - " + std::to_string(payload.patches.size()) + " patches");
    StatusBarHost& statusBar = *statusBarController_;
    statusBar.updateStatusBar(iconOf(payload.statusBar), titleOf(payload.statusBar));
    if (payload.window) statusBar.updateWindowSize(payload.window->width, payload.window->height);
    statusBar.applyPatches(payload.patches);
}

void AppDelegate::route(const ZuvMessage::NotifyPayload& payload) {
    notificationService_->sendLegacyNotification(payload);
}

void AppDelegate::route(const ZuvMessage::NotificationPayload& payload) {
    notificationService_->handle(payload);
}

void AppDelegate::route(const ZuvMessage::ClipboardPayload& payload) {
    host_->handleClipboard(payload, eventSender());
}

void AppDelegate::route(const ZuvMessage::FileDialogPayload& payload) {
    host_->handleFileDialog(payload, makeFileDialogResponseSender(server_, platform_.out));
}

void AppDelegate::route(const ZuvMessage::UserDefaultsPayload& payload) {
    host_->handleUserDefaults(payload, eventSender());
}

void AppDelegate::route(const ZuvMessage::ServicePayload& payload) {
    host_->handleService(payload, makeServiceResponseSender(server_, platform_.out));
}

void AppDelegate::route(const ZuvMessage::ActionPayload& payload) {
    statusBarController_->handleAction(payload.nodeId, payload.action, payload.params);
}

void AppDelegate::route(const ZuvMessage::SettingsRenderPayload& payload) {
    SettingsWindowHost& settings = settingsController();
    settings.setOnEvent(eventSender());
    settings.render(payload);
}

void AppDelegate::route(const ZuvMessage::SettingsOpen&) {
    settingsController().show();
}

void AppDelegate::route(const ZuvMessage::SettingsClose&) {
    settingsController().close();
}

void AppDelegate::route(const ZuvMessage::Quit&) {
    platform_.terminate();
}

}  // namespace zuv
