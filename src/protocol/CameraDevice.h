#pragma once

#include <string>
#include <tuple>

#include "protocol/codec/Record.h"

namespace zuv {

// One camera in a "listDevices" answer. "isBuiltIn" is spelled with a capital
// N here, unlike the screen field "isBuiltin".
struct CameraDevice {
    std::string id;
    std::string name;
    std::string position;  // "front", "back" or "external"
    bool isBuiltIn = false;

    static constexpr auto wireFields() {
        using wire::field;
        return std::tuple{field("id", &CameraDevice::id), field("name", &CameraDevice::name),
                          field("position", &CameraDevice::position),
                          field("isBuiltIn", &CameraDevice::isBuiltIn)};
    }
    bool operator==(const CameraDevice&) const = default;
};

}  // namespace zuv
