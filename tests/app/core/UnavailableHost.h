#pragma once

// A runtime host none of whose subsystems is there: every use writes the
// debug line "Not available yet:" with the subsystem's name and answers nothing.

#include <ostream>
#include <string_view>

#include "app/core/RuntimeHost.h"
#include "utils/DebugPrint.h"

namespace zuv::testing {

class Unavailable {
  public:
    Unavailable(std::ostream& out, std::string_view feature) : out_(out), feature_(feature) {}
    void report() const { debugPrintTo(out_, "Not available yet:", feature_); }

  private:
    std::ostream& out_;
    std::string_view feature_;
};

class UnavailableStatusBar final : public StatusBarHost, Unavailable {
  public:
    explicit UnavailableStatusBar(std::ostream& out) : Unavailable(out, "status bar") {}
    void setEventHandler(EventSender) override {}
    void updateStatusBar(const std::optional<StatusIcon>&,
                         const std::optional<std::string>&) override {
        report();
    }
    void updateWindowSize(std::optional<double>, std::optional<double>) override { report(); }
    void updateMenu(const MenuItems&) override { report(); }
    void updateContent(const RootNode&) override { report(); }
    void applyPatches(const PatchList&) override { report(); }
    void handleAction(const std::string&, const std::string&, const ActionParams&) override {
        report();
    }
};

class UnavailableSettingsWindow final : public SettingsWindowHost, Unavailable {
  public:
    explicit UnavailableSettingsWindow(std::ostream& out) : Unavailable(out, "settings window") {}
    void setOnEvent(EventSender) override {}
    void render(const ZuvMessage::SettingsRenderPayload&) override { report(); }
    void show() override { report(); }
    void close() override { report(); }
};

class UnavailableNotifications final : public NotificationHost, Unavailable {
  public:
    explicit UnavailableNotifications(std::ostream& out) : Unavailable(out, "notifications") {}
    void configure(NotificationResponseSender, EventSender) override {}
    void setupNotificationCenter() override { report(); }
    void handle(const ZuvMessage::NotificationPayload&) override { report(); }
    void sendLegacyNotification(const ZuvMessage::NotifyPayload&) override { report(); }
};

class UnavailableHotkeys final : public HotkeyHost, Unavailable {
  public:
    explicit UnavailableHotkeys(std::ostream& out) : Unavailable(out, "hotkeys") {}
    void setHotkeyHandler(HotkeyHandler) override {}
    void updateHotkeys(const std::vector<std::string>&) override { report(); }
    void cleanup() override {}
};

class UnavailableFonts final : public FontHost, Unavailable {
  public:
    explicit UnavailableFonts(std::ostream& out) : Unavailable(out, "fonts") {}
    void registerFonts(const std::map<std::string, std::string>&) override { report(); }
};

class UnavailableHost final : public RuntimeHost {
  public:
    explicit UnavailableHost(std::ostream& out) : out_(out) {}

    void registerLaunchAtLoginIfNeeded() override {
        Unavailable(out_, "launch at login registration").report();
    }
    std::unique_ptr<NotificationHost> makeNotificationService() override {
        return std::make_unique<UnavailableNotifications>(out_);
    }
    std::unique_ptr<StatusBarHost> makeStatusBar() override {
        return std::make_unique<UnavailableStatusBar>(out_);
    }
    std::unique_ptr<SettingsWindowHost> makeSettingsWindow() override {
        return std::make_unique<UnavailableSettingsWindow>(out_);
    }
    HotkeyHost& hotkeys() override { return hotkeys_; }
    FontHost& fonts() override { return fonts_; }
    void handleClipboard(const ZuvMessage::ClipboardPayload&, const EventSender&) override {
        Unavailable(out_, "clipboard").report();
    }
    void handleFileDialog(const ZuvMessage::FileDialogPayload&,
                          const FileDialogResponseSender&) override {
        Unavailable(out_, "file dialogs").report();
    }
    void handleUserDefaults(const ZuvMessage::UserDefaultsPayload&, const EventSender&) override {
        Unavailable(out_, "user defaults").report();
    }
    void handleService(const ZuvMessage::ServicePayload& payload,
                       const ServiceResponseSender&) override {
        debugPrintTo(out_, "Not available yet:", "service " + payload.service);
    }
    void driverDisconnected() override {}

  private:
    std::ostream& out_;
    UnavailableHotkeys hotkeys_{out_};
    UnavailableFonts fonts_{out_};
};

}  // namespace zuv::testing
