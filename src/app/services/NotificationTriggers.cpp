#include "app/services/NotificationTriggers.h"

#include <time.h>

#include <charconv>
#include <cmath>
#include <vector>

#include "utils/DebugPrint.h"

namespace zuv {
namespace {

using namespace std::chrono;

std::optional<int> readInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Exactly `count` digits at `at`.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::tm localParts(WallClock::time_point when) {
    const std::time_t seconds = WallClock::to_time_t(when);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

WallClock::time_point fromLocalParts(std::tm parts) {
    parts.tm_isdst = -1;
    return WallClock::from_time_t(std::mktime(&parts));
}

std::optional<WallClock::time_point> nextCalendarMatch(const DateComponents& c,
                                                       WallClock::time_point now) {
    if (c.year) {
        // A whole date matches one moment only.
        std::tm parts{};
        parts.tm_year = *c.year - 1900;
        parts.tm_mon = c.month.value_or(1) - 1;
        parts.tm_mday = c.day.value_or(1);
        parts.tm_hour = c.hour.value_or(0);
        parts.tm_min = c.minute.value_or(0);
        parts.tm_sec = c.second.value_or(0);
        const auto when = fromLocalParts(parts);
        if (when <= now) return std::nullopt;
        return when;
    }
    if (!c.hour && !c.minute) return std::nullopt;
    if ((c.hour && (*c.hour < 0 || *c.hour > 23)) ||
        (c.minute && (*c.minute < 0 || *c.minute > 59))) {
        return std::nullopt;
    }
    // Walk the next two days hour by hour; daylight-saving shifts stay inside that.
    const auto start = floor<hours>(now);
    for (int step = 0; step <= 50; ++step) {
        std::tm parts = localParts(start + hours(step));
        if (c.hour && parts.tm_hour != *c.hour) continue;
        parts.tm_min = c.minute.value_or(0);
        parts.tm_sec = 0;
        const auto when = fromLocalParts(parts);
        if (when > now) return when;
    }
    return std::nullopt;
}

std::string componentText(const char* name, const std::optional<int>& value) {
    return std::string(name) + "=" + (value ? std::to_string(*value) : "any");
}

}  // namespace

std::string shortestDecimal(double number) {
    std::string line;
    debug_form::appendFloat(line, number);
    return line;
}

std::optional<WallClock::time_point> ScheduledTrigger::nextFire(WallClock::time_point now) const {
    if (kind == Kind::Calendar) return nextCalendarMatch(components, now);
    if (!(interval > 0) || !std::isfinite(interval)) return std::nullopt;
    return now + duration_cast<WallClock::duration>(duration<double>(interval));
}

std::string ScheduledTrigger::description() const {
    const std::string repeat = repeats ? "true" : "false";
    if (kind == Kind::Interval) {
        return "<interval trigger: " + shortestDecimal(interval) + " s, repeats: " + repeat + ">";
    }
    const auto& c = components;
    return "<calendar trigger: " + componentText("year", c.year) + " " +
           componentText("month", c.month) + " " + componentText("day", c.day) + " " +
           componentText("hour", c.hour) + " " + componentText("minute", c.minute) + " " +
           componentText("second", c.second) + ", repeats: " + repeat + ">";
}

DateComponents parseTimeString(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find(':', start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    DateComponents components;
    if (pieces.size() < 2) return components;
    components.hour = readInteger(pieces[0]);
    components.minute = readInteger(pieces[1]);
    return components;
}

std::optional<WallClock::time_point> parseInternetDateTime(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS.f…(Z|±HH:MM)
    const auto year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2),
               day = digitsAt(text, 8, 2);
    const auto hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2),
               second = digitsAt(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || text.size() < 21 ||
        text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
        text[19] != '.') {
        return std::nullopt;
    }
    std::size_t at = 20;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == 20) return std::nullopt;
    // Nanoseconds from the first nine digits; more are finer than the clock.
    std::int64_t fraction = 0;
    for (std::size_t i = 20; i < 29; ++i) fraction = fraction * 10 + (i < at ? text[i] - '0' : 0);
    int offsetMinutes = 0;
    const std::string_view zone = text.substr(at);
    if (zone != "Z") {
        const bool colon = zone.size() == 6 && zone[3] == ':';
        if ((zone.size() != 5 && !colon) || (zone[0] != '+' && zone[0] != '-')) return std::nullopt;
        const auto zoneHours = digitsAt(zone, 1, 2), zoneMinutes = digitsAt(zone, colon ? 4 : 3, 2);
        if (!zoneHours || !zoneMinutes || *zoneHours > 23 || *zoneMinutes > 59) return std::nullopt;
        offsetMinutes = (*zoneHours * 60 + *zoneMinutes) * (zone[0] == '-' ? -1 : 1);
    }
    const year_month_day date{std::chrono::year(*year), std::chrono::month(unsigned(*month)),
                              std::chrono::day(unsigned(*day))};
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    const auto local = sys_days(date) + hours(*hour) + minutes(*minute) + seconds(*second);
    return WallClock::time_point(duration_cast<WallClock::duration>(
        (local - minutes(offsetMinutes)).time_since_epoch() + nanoseconds(fraction)));
}

std::optional<ScheduledTrigger> buildTrigger(const message::NotificationTrigger& trigger,
                                             std::ostream& out) {
    const std::string interval = trigger.interval ? shortestDecimal(*trigger.interval) : "nil";
    debugPrintTo(out, "NotificationService.buildTrigger: type=" + trigger.type +
                          ", interval=" + interval + ", date=" + trigger.date.value_or("nil"));
    ScheduledTrigger built;
    if (trigger.type == "date") {
        if (!trigger.date) return std::nullopt;
        const auto instant = parseInternetDateTime(*trigger.date);
        if (!instant) {
            debugPrintTo(
                out, "NotificationService.buildTrigger: Failed to parse date: " + *trigger.date);
            return std::nullopt;
        }
        const std::tm parts = localParts(*instant);
        built.components = {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
        built.repeats = trigger.repeats.value_or(false);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S %z", &parts);
        debugPrintTo(
            out,
            std::string("NotificationService.buildTrigger: Parsed date successfully: ") + text);
        return built;
    }
    if (trigger.type == "interval") {
        if (!trigger.interval) {
            debugPrintTo(out, "NotificationService.buildTrigger: Interval is nil");
            return std::nullopt;
        }
        debugPrintTo(out, "NotificationService.buildTrigger: Creating interval trigger for " +
                              interval + " seconds");
        if (!(*trigger.interval > 0)) {
            debugPrintTo(out, "NotificationService.buildTrigger: Interval <= 0, skipping");
            return std::nullopt;
        }
        built.kind = ScheduledTrigger::Kind::Interval;
        built.interval = *trigger.interval;
        built.repeats = trigger.repeats.value_or(false);
        return built;
    }
    if (trigger.type == "calendar") {
        if (!trigger.fromTime) return std::nullopt;
        built.components = parseTimeString(*trigger.fromTime);
        built.repeats = trigger.repeats.value_or(true);
        return built;
    }
    debugPrintTo(out, "NotificationService.buildTrigger: Unknown trigger type: " + trigger.type);
    return std::nullopt;
}

}  // namespace zuv
