#pragma once

#include <optional>
#include <tuple>

#include "protocol/codec/Record.h"

namespace zuv {

// A popover (or settings window) size in points; either side may be absent.
struct WindowConfig {
    std::optional<double> width;
    std::optional<double> height;

    static constexpr auto wireFields() {
        using wire::field;
        return std::tuple{field("width", &WindowConfig::width),
                          field("height", &WindowConfig::height)};
    }
    bool operator==(const WindowConfig&) const = default;
};

}  // namespace zuv
