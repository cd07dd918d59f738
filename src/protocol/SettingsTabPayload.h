#pragma once

// One tab of the settings window: a toolbar item and its page.

#include <optional>
#include <string>
#include <tuple>

#include "protocol/ViewNode.h"
#include "protocol/codec/Record.h"

namespace zuv::message {

struct SettingsTabPayload {
    std::string title;
    std::optional<std::string> icon;  // a system symbol's name, never an icon record
    std::optional<ViewNode> content;

    static constexpr auto wireFields() {
        using wire::field;
        return std::tuple{field("title", &SettingsTabPayload::title),
                          field("icon", &SettingsTabPayload::icon),
                          field("content", &SettingsTabPayload::content)};
    }
    bool operator==(const SettingsTabPayload&) const = default;
};

}  // namespace zuv::message
