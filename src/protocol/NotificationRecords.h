#pragma once

// What the driver asks of the notification service: the content of one
// notification with its sound and action buttons, the trigger of a scheduled
// one, and the typed payloads of "notify" and "notification" messages.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/codec/Record.h"

namespace zuv::message {

struct NotificationTextInputConfig {
    std::optional<std::string> buttonTitle;
    std::optional<std::string> placeholder;

    static constexpr auto wireFields() {
        using wire::field;
        using R = NotificationTextInputConfig;
        return std::tuple{field("buttonTitle", &R::buttonTitle),
                          field("placeholder", &R::placeholder)};
    }
    bool operator==(const NotificationTextInputConfig&) const = default;
};

struct NotificationActionConfig {
    std::string id;
    std::string title;
    std::optional<std::vector<std::string>> options;
    std::optional<NotificationTextInputConfig> textInput;

    static constexpr auto wireFields() {
        using wire::field;
        using R = NotificationActionConfig;
        return std::tuple{field("id", &R::id), field("title", &R::title),
                          field("options", &R::options), field("textInput", &R::textInput)};
    }
    bool operator==(const NotificationActionConfig&) const = default;
};

struct NotificationSoundConfig {
    std::string name;
    std::optional<bool> custom;
    std::optional<double> volume;

    static constexpr auto wireFields() {
        using wire::field;
        using R = NotificationSoundConfig;
        return std::tuple{field("name", &R::name), field("custom", &R::custom),
                          field("volume", &R::volume)};
    }
    bool operator==(const NotificationSoundConfig&) const = default;
};

struct NotificationConfig {
    std::string id;
    std::string title;
    std::optional<std::string> body;
    std::optional<std::string> subtitle;
    std::optional<NotificationSoundConfig> sound;
    std::optional<std::vector<NotificationActionConfig>> actions;

    static constexpr auto wireFields() {
        using wire::field;
        using R = NotificationConfig;
        return std::tuple{field("id", &R::id),       field("title", &R::title),
                          field("body", &R::body),   field("subtitle", &R::subtitle),
                          field("sound", &R::sound), field("actions", &R::actions)};
    }
    bool operator==(const NotificationConfig&) const = default;
};

// When a scheduled notification fires. "toTime", "count", "fromDate" and
// "toDate" are carried for the driver's sake; nothing here reads them.
struct NotificationTrigger {
    std::string type;
    std::optional<std::string> date;
    std::optional<double> interval;
    std::optional<std::string> fromTime;
    std::optional<std::string> toTime;
    std::optional<std::int64_t> count;
    std::optional<std::string> fromDate;
    std::optional<std::string> toDate;
    std::optional<bool> repeats;

    static constexpr auto wireFields() {
        using wire::field;
        using R = NotificationTrigger;
        return std::tuple{field("type", &R::type),         field("date", &R::date),
                          field("interval", &R::interval), field("fromTime", &R::fromTime),
                          field("toTime", &R::toTime),     field("count", &R::count),
                          field("fromDate", &R::fromDate), field("toDate", &R::toDate),
                          field("repeats", &R::repeats)};
    }
    bool operator==(const NotificationTrigger&) const = default;
};

// A "notify" message: one immediate notification. Built by the mapping only.
struct NotifyPayload {
    std::string title;
    std::optional<std::string> body;
    std::optional<std::string> subtitle;
    std::optional<bool> sound;
    std::optional<std::string> identifier;

    bool operator==(const NotifyPayload&) const = default;
};

// A "notification" message: a request to the notification service. Built by
// the mapping only.
struct NotificationPayload {
    std::string action;
    std::optional<std::string> requestId;
    std::optional<NotificationConfig> notification;
    std::optional<std::string> notificationId;
    std::optional<NotificationTrigger> trigger;

    bool operator==(const NotificationPayload&) const = default;
};

}  // namespace zuv::message
