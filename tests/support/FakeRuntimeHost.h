#pragma once

// Stand-ins for the subsystems behind the dispatcher: each call is written
// to one shared journal, so tests can check what was called and in which
// order. Services go through a real router the test registers them with.

#include <ostream>
#include <string>
#include <vector>

#include "app/core/DiagnosticNames.h"
#include "app/core/RuntimeHost.h"
#include "app/core/ServiceRouter.h"

namespace zuv::testing {

using Journal = std::vector<std::string>;

inline std::string describe(const std::optional<std::string>& text) {
    return text.value_or("nil");
}
inline std::string describe(std::optional<double> number) {
    return number ? std::to_string(int(*number)) : "nil";
}

class FakeStatusBar : public StatusBarHost {
  public:
    explicit FakeStatusBar(Journal& journal) : journal_(journal) {}

    void setEventHandler(EventSender handler) override {
        journal_.push_back("setEventHandler");
        handler_ = std::move(handler);
    }
    void updateStatusBar(const std::optional<StatusIcon>& icon,
                         const std::optional<std::string>& title) override {
        journal_.push_back("updateStatusBar " +
                           (icon ? statusIconDescription(*icon) : std::string("nil")) + " " +
                           describe(title));
    }
    void updateWindowSize(std::optional<double> width, std::optional<double> height) override {
        journal_.push_back("updateWindowSize " + describe(width) + " " + describe(height));
    }
    void updateMenu(const MenuItems& items) override {
        journal_.push_back("updateMenu " + std::to_string(items.size()));
    }
    void updateContent(const RootNode& root) override {
        journal_.push_back("updateContent " + rootViewType(root));
    }
    void applyPatches(const PatchList& patches) override {
        journal_.push_back("applyPatches " + std::to_string(patches.size()));
    }
    void handleAction(const std::string& nodeId, const std::string& action,
                      const ActionParams& params) override {
        journal_.push_back("handleAction " + nodeId + " " + action + " " +
                           std::to_string(params ? params->size() : 0));
    }

    EventSender handler_;

  private:
    Journal& journal_;
};

class FakeSettingsWindow : public SettingsWindowHost {
  public:
    explicit FakeSettingsWindow(Journal& journal) : journal_(journal) {}
    void setOnEvent(EventSender) override { journal_.push_back("settings.setOnEvent"); }
    void render(const ZuvMessage::SettingsRenderPayload& payload) override {
        journal_.push_back("settings.render " + std::to_string(payload.tabs.size()));
    }
    void show() override { journal_.push_back("settings.show"); }
    void close() override { journal_.push_back("settings.close"); }

  private:
    Journal& journal_;
};

class FakeNotifications : public NotificationHost {
  public:
    explicit FakeNotifications(Journal& journal) : journal_(journal) {}
    void configure(NotificationResponseSender sendResponse, EventSender sendEvent) override {
        journal_.push_back("notifications.configure");
        sendResponse_ = std::move(sendResponse);
        sendEvent_ = std::move(sendEvent);
    }
    void setupNotificationCenter() override { journal_.push_back("notifications.setup"); }
    void handle(const ZuvMessage::NotificationPayload& payload) override {
        journal_.push_back("notifications.handle " + payload.action);
    }
    void sendLegacyNotification(const ZuvMessage::NotifyPayload& payload) override {
        journal_.push_back("notifications.legacy " + payload.title);
    }

    NotificationResponseSender sendResponse_;
    EventSender sendEvent_;

  private:
    Journal& journal_;
};

class FakeHotkeys : public HotkeyHost {
  public:
    explicit FakeHotkeys(Journal& journal) : journal_(journal) {}
    void setHotkeyHandler(HotkeyHandler handler) override {
        journal_.push_back("setHotkeyHandler");
        handler_ = std::move(handler);
    }
    void updateHotkeys(const std::vector<std::string>& combinations) override {
        std::string text = "updateHotkeys";
        for (const auto& combination : combinations) text += " " + combination;
        journal_.push_back(text);
    }
    void cleanup() override { journal_.push_back("hotkeys.cleanup"); }

    HotkeyHandler handler_;

  private:
    Journal& journal_;
};

class FakeFonts : public FontHost {
  public:
    explicit FakeFonts(Journal& journal) : journal_(journal) {}
    void registerFonts(const std::map<std::string, std::string>& fonts) override {
        journal_.push_back("registerFonts " + std::to_string(fonts.size()));
    }

  private:
    Journal& journal_;
};

// Clipboard reads answer "clipboard:fake"; every panel is answered as
// accepted with no choice. Derive to make other status bars or settings windows.
class FakeRuntimeHost : public RuntimeHost {
  public:
    FakeRuntimeHost(Journal& journal, std::ostream& out)
        : services(out), fakeHotkeys(journal), fakeFonts(journal), journal_(journal) {}

    void registerLaunchAtLoginIfNeeded() override { journal_.push_back("launchAtLogin"); }
    std::unique_ptr<NotificationHost> makeNotificationService() override {
        auto service = std::make_unique<FakeNotifications>(journal_);
        notifications = service.get();
        return service;
    }
    std::unique_ptr<StatusBarHost> makeStatusBar() override {
        journal_.push_back("makeStatusBar");
        auto made = std::make_unique<FakeStatusBar>(journal_);
        statusBar = made.get();
        return made;
    }
    std::unique_ptr<SettingsWindowHost> makeSettingsWindow() override {
        journal_.push_back("makeSettingsWindow");
        return std::make_unique<FakeSettingsWindow>(journal_);
    }
    HotkeyHost& hotkeys() override { return fakeHotkeys; }
    FontHost& fonts() override { return fakeFonts; }
    void handleClipboard(const ZuvMessage::ClipboardPayload& payload,
                         const EventSender& sendEvent) override {
        journal_.push_back("clipboard " + payload.action);
        sendEvent(payload.requestId.value_or(""), "clipboard:fake");
    }
    void handleFileDialog(const ZuvMessage::FileDialogPayload& payload,
                          const FileDialogResponseSender& sendResponse) override {
        journal_.push_back("fileDialogs." + payload.action);
        ZuvMessage::FileDialogResponse response;
        response.type = "fileDialogResponse";
        response.requestId = payload.requestId;
        response.files = std::vector<ZuvMessage::PickedFileInfo>{};
        sendResponse(response);
    }
    void handleUserDefaults(const ZuvMessage::UserDefaultsPayload& payload,
                            const EventSender&) override {
        journal_.push_back("userDefaults " + payload.action);
    }
    void handleService(const ZuvMessage::ServicePayload& payload,
                       const ServiceResponseSender& sendResponse) override {
        services.route(payload, sendResponse);
    }
    void driverDisconnected() override {}

    ServiceRouter services;
    FakeStatusBar* statusBar = nullptr;
    FakeNotifications* notifications = nullptr;
    FakeHotkeys fakeHotkeys;
    FakeFonts fakeFonts;

  private:
    Journal& journal_;
};

}  // namespace zuv::testing
