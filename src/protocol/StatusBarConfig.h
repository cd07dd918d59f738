#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "protocol/MenuIconConfig.h"
#include "protocol/codec/Record.h"

namespace zuv {

// The status item's icon and title, as a render or patch carries them.
struct StatusBarConfig {
    std::optional<message::MenuIconConfig> icon;
    std::optional<std::string> title;

    static constexpr auto wireFields() {
        using wire::field;
        return std::tuple{field("icon", &StatusBarConfig::icon),
                          field("title", &StatusBarConfig::title)};
    }
    bool operator==(const StatusBarConfig&) const = default;
};

}  // namespace zuv
