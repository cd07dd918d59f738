#pragma once

// Notifications when the runtime does not run from an app bundle: one
// `notify-send` per notification, started with an argument vector and no
// shell. Every driver text comes after "--", so none can read as an option.

#include <string>
#include <vector>

#include "protocol/NotificationRecords.h"
// Qt last
#include "platform/system/DesktopNotifications.h"

namespace zuv {

// Title, subtitle and body; a sound only when the record names a custom one
// or "default".
platform::DesktopNotification fallbackContent(const message::NotificationConfig& notification);
// Title, subtitle and body; the default sound unless `sound` is false.
platform::DesktopNotification fallbackContent(const message::NotifyPayload& payload);

// The arguments after the program name. `markup`: the server reads the body as markup.
std::vector<std::string> notifySendArguments(const platform::DesktopNotification& content,
                                             const std::string& appName, bool markup);

// Starts `program` (looked up on PATH) without waiting for it; false when it
// could not be started.
bool startDetached(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace zuv
