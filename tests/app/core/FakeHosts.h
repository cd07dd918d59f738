#pragma once

// Stand-ins for the subsystems behind the dispatcher: each call is written
// to one shared journal, so tests can check what was called and in which order.

#include <string>
#include <vector>

#include "app/core/AppDelegate.h"
#include "app/core/DiagnosticNames.h"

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

// Answers every panel as accepted with no choice, naming the panel in the journal.
class FakeFileDialogs : public FileDialogHost {
  public:
    explicit FakeFileDialogs(Journal& journal) : journal_(journal) {}
    void handlePickFiles(const ZuvMessage::FileDialogPayload& payload,
                         const FileDialogResponseSender& sendResponse) override {
        answer("pickFiles", payload, sendResponse);
    }
    void handlePickDirectory(const ZuvMessage::FileDialogPayload& payload,
                             const FileDialogResponseSender& sendResponse) override {
        answer("pickDirectory", payload, sendResponse);
    }
    void handleSaveFile(const ZuvMessage::FileDialogPayload& payload,
                        const FileDialogResponseSender& sendResponse) override {
        answer("saveFile", payload, sendResponse);
    }

  private:
    void answer(const std::string& panel, const ZuvMessage::FileDialogPayload& payload,
                const FileDialogResponseSender& sendResponse) {
        journal_.push_back("fileDialogs." + panel);
        ZuvMessage::FileDialogResponse response;
        response.type = "fileDialogResponse";
        response.requestId = payload.requestId;
        response.files = std::vector<ZuvMessage::PickedFileInfo>{};
        sendResponse(response);
    }

    Journal& journal_;
};

}  // namespace zuv::testing
