#pragma once

// The typed inbound message: one of thirteen kinds, each with its payload.
// Only the mapping (protocol/decoding/MessageMapping.h) creates one, only the
// dispatcher consumes it; it never crosses the wire.
//
//   if (const auto* clipboard = message.as<ZuvMessage::ClipboardPayload>()) ...
//   std::visit(handlers, message.kind);

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "protocol/MenuIconConfig.h"
#include "protocol/MenuItemConfig.h"
#include "protocol/NotificationRecords.h"
#include "protocol/OutboundRecords.h"
#include "protocol/Patch.h"
#include "protocol/RequestRecords.h"
#include "protocol/SettingsTabPayload.h"
#include "protocol/StatusBarConfig.h"
#include "protocol/ViewNode.h"
#include "protocol/WindowConfig.h"

namespace zuv {
namespace message {

// "render" and "flatRender".
struct RenderPayload {
    using StatusBarConfig = zuv::StatusBarConfig;

    std::optional<ViewNode> root;
    std::optional<StatusBarConfig> statusBar;
    std::optional<WindowConfig> window;
    std::optional<std::vector<MenuItemConfig>> menu;
    std::optional<std::vector<std::string>> hotkeys;
    std::optional<std::map<std::string, std::string>> fonts;

    bool operator==(const RenderPayload&) const = default;
};

struct PatchPayload {
    using StatusBarConfig = zuv::StatusBarConfig;

    std::vector<Patch> patches;
    std::optional<StatusBarConfig> statusBar;
    std::optional<WindowConfig> window;

    bool operator==(const PatchPayload&) const = default;
};

struct SettingsRenderPayload {
    std::optional<std::string> title;
    std::optional<double> width;
    std::optional<double> height;
    std::vector<SettingsTabPayload> tabs;

    bool operator==(const SettingsRenderPayload&) const = default;
};

// The kinds without a payload.
struct SettingsOpen {
    bool operator==(const SettingsOpen&) const = default;
};
struct SettingsClose {
    bool operator==(const SettingsClose&) const = default;
};
struct Quit {
    bool operator==(const Quit&) const = default;
};

}  // namespace message

struct ZuvMessage {
    using RenderPayload = message::RenderPayload;
    using PatchPayload = message::PatchPayload;
    using NotifyPayload = message::NotifyPayload;
    using NotificationPayload = message::NotificationPayload;
    using ClipboardPayload = message::ClipboardPayload;
    using FileDialogPayload = message::FileDialogPayload;
    using UserDefaultsPayload = message::UserDefaultsPayload;
    using ServicePayload = message::ServicePayload;
    using ActionPayload = message::ActionPayload;
    using SettingsRenderPayload = message::SettingsRenderPayload;
    using SettingsOpen = message::SettingsOpen;
    using SettingsClose = message::SettingsClose;
    using Quit = message::Quit;

    using WindowConfig = zuv::WindowConfig;
    using Patch = message::Patch;
    using MenuItemConfig = message::MenuItemConfig;
    using MenuIconConfig = message::MenuIconConfig;
    using SettingsTabPayload = message::SettingsTabPayload;
    using NotificationConfig = message::NotificationConfig;
    using NotificationSoundConfig = message::NotificationSoundConfig;
    using NotificationActionConfig = message::NotificationActionConfig;
    using NotificationTextInputConfig = message::NotificationTextInputConfig;
    using NotificationTrigger = message::NotificationTrigger;
    using FileDialogResponse = message::FileDialogResponse;
    using PickedFileInfo = message::PickedFileInfo;
    using SaveResultInfo = message::SaveResultInfo;

    // Alternatives in the kinds' declaration order: render, patch, notify,
    // notification, clipboard, fileDialog, userDefaults, service, action,
    // settingsRender, settingsOpen, settingsClose, quit.
    using Kind =
        std::variant<RenderPayload, PatchPayload, NotifyPayload, NotificationPayload,
                     ClipboardPayload, FileDialogPayload, UserDefaultsPayload, ServicePayload,
                     ActionPayload, SettingsRenderPayload, SettingsOpen, SettingsClose, Quit>;

    Kind kind;

    // The payload when the message is of that kind, else nullptr.
    template <class Payload>
    [[nodiscard]] const Payload* as() const {
        return std::get_if<Payload>(&kind);
    }
};

}  // namespace zuv
