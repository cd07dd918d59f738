#include "app/services/PendingNotificationFile.h"

#include <array>
#include <climits>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/system/AtomicFile.h"
#include "platform/system/DefaultsStore.h"
#include "platform/system/SafeFileName.h"
#include "protocol/codec/Wire.h"
#include "utils/DebugPrint.h"

namespace zuv {
namespace {

using nlohmann::json;
using Milliseconds = std::chrono::milliseconds;

// Beyond any date a trigger gives (the year 9999), and far from the clock's overflow.
constexpr Milliseconds kLatestDue(253402300800000);

constexpr std::array<std::pair<const char*, std::optional<int> DateComponents::*>, 6> kComponents{{
    {"year", &DateComponents::year},
    {"month", &DateComponents::month},
    {"day", &DateComponents::day},
    {"hour", &DateComponents::hour},
    {"minute", &DateComponents::minute},
    {"second", &DateComponents::second},
}};

// The notification goes through the wire codec both ways, so the file holds
// exactly the fields a message carries and reads back under the same rules.
void writeAsWire(wire::WireWriter& out, const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            out.nil();
            return;
        case json::value_t::boolean:
            out.boolean(value.get<bool>());
            return;
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            out.integer(value.get<std::int64_t>());
            return;
        case json::value_t::number_float:
            out.float64(value.get<double>());
            return;
        case json::value_t::string:
            out.text(value.get_ref<const std::string&>());
            return;
        case json::value_t::array:
            out.arrayHeader(value.size());
            for (const auto& element : value) writeAsWire(out, element);
            return;
        case json::value_t::object:
            out.mapHeader(value.size());
            for (const auto& [key, mapped] : value.items()) {
                out.text(key);
                writeAsWire(out, mapped);
            }
            return;
        default:
            throw std::runtime_error("unexpected value in a notification");
    }
}

json notificationJson(const message::NotificationConfig& notification) {
    return json::from_msgpack(wire::writeBody(notification));
}

message::NotificationConfig notificationFrom(const json& value) {
    if (!value.is_object()) throw std::runtime_error("notification is not an object");
    wire::WireWriter out;
    writeAsWire(out, value);
    const std::string bytes = out.take();
    const wire::ScannedBody scanned(bytes);
    return wire::readRecord<message::NotificationConfig>(scanned.root(),
                                                         wire::ReadContext{wire::Rules::Json});
}

// A whole number within [low, high]; JSON floats are refused, as casting
// them could overflow.
std::int64_t integerIn(const json& value, std::int64_t low, std::int64_t high) {
    if (!value.is_number_integer()) throw std::runtime_error("expected an integer");
    const auto number = value.get<std::int64_t>();
    if (number < low || number > high) throw std::runtime_error("integer out of range");
    return number;
}

json triggerJson(const ScheduledTrigger& trigger) {
    json out{{"repeats", trigger.repeats}};
    if (trigger.kind == ScheduledTrigger::Kind::Interval) {
        out["kind"] = "interval";
        out["interval"] = trigger.interval;
        return out;
    }
    out["kind"] = "calendar";
    for (const auto& [name, member] : kComponents) {
        if (const auto& value = trigger.components.*member) out[name] = *value;
    }
    return out;
}

ScheduledTrigger triggerFrom(const json& value) {
    ScheduledTrigger trigger;
    trigger.repeats = value.at("repeats").get<bool>();
    const auto& kind = value.at("kind").get_ref<const std::string&>();
    if (kind == "interval") {
        trigger.kind = ScheduledTrigger::Kind::Interval;
        trigger.interval = value.at("interval").get<double>();
        return trigger;
    }
    if (kind != "calendar") throw std::runtime_error("unknown trigger kind " + kind);
    for (const auto& [name, member] : kComponents) {
        if (value.contains(name)) {
            trigger.components.*member = int(integerIn(value.at(name), INT_MIN, INT_MAX));
        }
    }
    return trigger;
}

PendingNotification entryFrom(const json& value) {
    PendingNotification entry{notificationFrom(value.at("notification")),
                              triggerFrom(value.at("trigger")), std::nullopt};
    if (value.contains("due")) {
        entry.due =
            WallClock::time_point(Milliseconds(integerIn(value.at("due"), 0, kLatestDue.count())));
    }
    return entry;
}

}  // namespace

PendingNotificationFile::PendingNotificationFile(std::filesystem::path file, std::ostream& out)
    : file_(std::move(file)), out_(out) {}

std::vector<PendingNotification> PendingNotificationFile::load() const {
    std::error_code missing;
    if (!std::filesystem::exists(file_, missing)) return {};
    const auto refuse = [&](const std::string& why) {
        debugPrintTo(out_, "NotificationService: Pending notifications not read from " +
                               file_.string() + ": " + why);
        return std::vector<PendingNotification>{};
    };
    if (!std::filesystem::is_regular_file(file_, missing)) return refuse("not a file");
    std::ifstream in(file_, std::ios::binary);
    if (!in) return refuse("the file cannot be opened");
    std::string text;
    try {
        // A failing read throws from inside the stream buffer.
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception& error) {
        return refuse(error.what());
    }
    const auto parsed = platform::parseBoundedJson(text);
    if (!parsed || !parsed->is_array()) return refuse("the file is damaged");
    std::vector<PendingNotification> pending;
    try {
        for (const auto& value : *parsed) pending.push_back(entryFrom(value));
    } catch (const std::exception& error) {
        return refuse(std::string("the file is damaged (") + error.what() + ")");
    }
    return pending;
}

void PendingNotificationFile::save(const std::vector<PendingNotification>& pending) const {
    json entries = json::array();
    for (const auto& entry : pending) {
        json value{{"notification", notificationJson(entry.notification)},
                   {"trigger", triggerJson(entry.trigger)}};
        if (entry.due) {
            value["due"] =
                std::chrono::duration_cast<Milliseconds>(entry.due->time_since_epoch()).count();
        }
        entries.push_back(std::move(value));
    }
    const std::string text = entries.dump(-1, ' ', false, json::error_handler_t::replace);
    if (const auto error = platform::writeFileAtomically(file_, text, 0600)) {
        debugPrintTo(out_, "NotificationService: Pending notifications not saved to " +
                               file_.string() + ": " + error.message());
    }
}

std::filesystem::path pendingNotificationsPath(const std::filesystem::path& stateHome,
                                               std::string_view suiteName) {
    return stateHome / "zuv" / "notifications" / (platform::safeFileStem(suiteName) + ".json");
}

}  // namespace zuv
