#pragma once

// When a scheduled notification fires: the driver's trigger record turned
// into calendar components or an interval, and the next time it comes due.
// Times of day are read in the local time zone (TZ).

#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/NotificationRecords.h"

namespace zuv {

using WallClock = std::chrono::system_clock;

// Unset components match any value; a component without a larger set
// component below it matches from its start (an hour alone fires at :00:00).
struct DateComponents {
    std::optional<int> year{}, month{}, day{}, hour{}, minute{}, second{};
    bool operator==(const DateComponents&) const = default;
};

struct ScheduledTrigger {
    enum class Kind { Calendar, Interval };

    Kind kind = Kind::Calendar;
    DateComponents components;  // Calendar
    double interval = 0;        // Interval, seconds
    bool repeats = false;

    // The first time after `now` that the trigger fires; nothing when it never does.
    [[nodiscard]] std::optional<WallClock::time_point> nextFire(WallClock::time_point now) const;
    [[nodiscard]] std::string description() const;
};

// The trigger of a record, or nothing (the notification then shows at once);
// diagnostics go to `out`.
std::optional<ScheduledTrigger> buildTrigger(const message::NotificationTrigger& trigger,
                                             std::ostream& out);

// "9:30" → hour 9, minute 30. Fewer than two pieces set nothing; a piece that
// is not an integer leaves its component unset.
DateComponents parseTimeString(std::string_view text);

// An internet date-time with fractional seconds and a zone designator
// ("2026-05-01T09:30:00.000Z", "…+02:00"); nothing for any other form.
std::optional<WallClock::time_point> parseInternetDateTime(std::string_view text);

// A number in its shortest form that reads back the same, always with a
// fraction or exponent: 60 prints as 60.0.
std::string shortestDecimal(double number);

}  // namespace zuv
