#pragma once

// The notification service's answer to the driver. It travels as a plain
// map built at send time, not as a fixed record: keys of absent fields are
// left out and "data" is always there.

#include <optional>
#include <string>
#include <vector>

#include "protocol/AnyCodable.h"

namespace zuv {

struct NotificationResponse {
    struct ResponseData {
        std::optional<bool> granted;
        std::optional<std::vector<PlainMap>> notifications;
        std::optional<PlainMap> notification;
        std::optional<bool> success;
        std::optional<std::string> error;
    };

    std::string type = "notificationResponse";
    std::optional<std::string> requestId;
    ResponseData data;
};

// The MessagePack body of the response map. A value inside the notification
// maps is written when it is a text, integer, float, boolean, map or list of
// maps; any other value (null, a list of anything else) leaves its key out.
std::string writeNotificationResponse(const NotificationResponse& response);

}  // namespace zuv
