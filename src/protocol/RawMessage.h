#pragma once

// The inbound envelope: a message kind and one flat payload of optional fields
// shared by every kind. The mapping (protocol/decoding/MessageMapping.h) turns
// it into a typed ZuvMessage and fills the per-kind defaults; reading fills none.

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/AnyCodable.h"
#include "protocol/FlatViewNode.h"
#include "protocol/MenuItemConfig.h"
#include "protocol/NotificationRecords.h"
#include "protocol/Patch.h"
#include "protocol/RequestRecords.h"
#include "protocol/SettingsTabPayload.h"
#include "protocol/StatusBarConfig.h"
#include "protocol/ViewNode.h"
#include "protocol/WindowConfig.h"
#include "protocol/codec/Record.h"

namespace zuv {

struct RawMessage {
    // The file panel's options sit between the request id and the key, in
    // wire order.
    struct Payload : message::FileDialogOptions {
        using StatusBarConfig = zuv::StatusBarConfig;
        using WindowConfig = zuv::WindowConfig;

        std::optional<ViewNode> root;
        std::optional<std::vector<FlatViewNode>> nodes;
        std::optional<std::string> rootId;
        std::optional<std::vector<message::MenuItemConfig>> menu;
        std::optional<std::vector<std::string>> hotkeys;
        std::optional<std::map<std::string, std::string>> fonts;
        std::optional<std::vector<message::Patch>> patches;
        std::optional<std::string> title;
        std::optional<std::string> body;
        std::optional<std::string> subtitle;
        std::optional<bool> sound;
        std::optional<std::string> identifier;
        std::optional<std::string> action;
        std::optional<std::string> content;
        std::optional<std::string> requestId;
        std::optional<std::string> key;
        std::optional<AnyCodable> value;
        std::optional<std::string> valueJson;
        std::optional<std::string> prefix;
        std::optional<std::string> service;
        std::optional<std::map<std::string, AnyCodable>> params;
        std::optional<std::string> nodeId;
        std::optional<std::vector<message::SettingsTabPayload>> tabs;
        std::optional<message::NotificationConfig> notification;
        std::optional<std::string> notificationId;
        std::optional<message::NotificationTrigger> trigger;
        std::optional<StatusBarConfig> statusBar;
        std::optional<WindowConfig> window;

        static constexpr auto wireFields() {
            using wire::field;
            using P = Payload;
            return std::tuple_cat(
                std::tuple{field("root", &P::root), field("nodes", &P::nodes),
                           field("rootId", &P::rootId), field("menu", &P::menu),
                           field("hotkeys", &P::hotkeys), field("fonts", &P::fonts),
                           field("patches", &P::patches), field("title", &P::title),
                           field("body", &P::body), field("subtitle", &P::subtitle),
                           field("sound", &P::sound), field("identifier", &P::identifier),
                           field("action", &P::action), field("content", &P::content),
                           field("requestId", &P::requestId)},
                wire::inheritedFields<P, message::FileDialogOptions>(),
                std::tuple{field("key", &P::key), field("value", &P::value),
                           field("valueJson", &P::valueJson), field("prefix", &P::prefix),
                           field("service", &P::service), field("params", &P::params),
                           field("nodeId", &P::nodeId), field("tabs", &P::tabs),
                           field("notification", &P::notification),
                           field("notificationId", &P::notificationId),
                           field("trigger", &P::trigger), field("statusBar", &P::statusBar),
                           field("window", &P::window)});
        }
    };

    std::string type;
    std::optional<Payload> payload;

    static constexpr auto wireFields() {
        using wire::field;
        return std::tuple{field("type", &RawMessage::type), field("payload", &RawMessage::payload)};
    }
};

static_assert(wire::fieldCount<RawMessage::Payload> == 42);

}  // namespace zuv
