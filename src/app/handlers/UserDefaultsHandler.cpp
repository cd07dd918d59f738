#include "app/handlers/UserDefaultsHandler.h"

#include <charconv>
#include <cmath>

#include "app/core/ValueText.h"
#include "utils/DebugPrint.h"

namespace zuv {
namespace {

using nlohmann::json;

constexpr std::string_view kEventPrefix = "userDefaults:";

// Backslashes doubled, then line feeds as \n, then colons behind a backslash.
std::string escapeStoredText(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == ':') {
            out += "\\:";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Shortest text that reads back to the same double.
std::string shortestFloat(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A float that holds a whole number within 64 bits reads back as an integer.
std::string encodeFloat(double value) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    const bool whole = std::isfinite(value) && std::trunc(value) == value;
    if (whole && value >= -kTwoTo63 && value < kTwoTo63) {
        return "int:" + std::to_string(static_cast<std::int64_t>(value));
    }
    return "float:" + shortestFloat(value);
}

std::string nodeIdOf(const UserDefaultsHandler::Payload& payload) {
    return payload.requestId.value_or("");
}

}  // namespace

UserDefaultsHandler::UserDefaultsHandler(std::filesystem::path configHome, std::string suiteName,
                                         std::ostream& out)
    : configHome_(std::move(configHome)), suiteName_(std::move(suiteName)), out_(out) {}

std::string UserDefaultsHandler::suiteNameFor(const char* bundleIdVariable,
                                              std::string_view standardSuite) {
    if (bundleIdVariable && *bundleIdVariable) return bundleIdVariable;
    return std::string(standardSuite);
}

void UserDefaultsHandler::handle(const Payload& payload, const EventSender& sendEvent) {
    queue_.async([this, payload, sendEvent] { handleSync(payload, sendEvent); });
}

platform::DefaultsStore UserDefaultsHandler::getDefaults() const {
    return platform::DefaultsStore(configHome_, suiteName_);
}

std::span<const UserDefaultsHandler::Action> UserDefaultsHandler::actions() {
    static constexpr Action kActions[] = {
        {"get", &UserDefaultsHandler::handleGet},
        {"set", &UserDefaultsHandler::handleSet},
        {"remove", &UserDefaultsHandler::handleRemove},
        {"clear", &UserDefaultsHandler::handleClear},
        {"containsKey", &UserDefaultsHandler::handleContainsKey},
        {"getKeys", &UserDefaultsHandler::handleGetKeys},
    };
    return kActions;
}

void UserDefaultsHandler::handleSync(const Payload& payload, const EventSender& sendEvent) const {
    auto defaults = getDefaults();
    if (!runAction(*this, actions(), payload.action, defaults, payload, sendEvent)) {
        debugPrintTo(out_, "Unknown userDefaults action:", payload.action);
    }
}

void UserDefaultsHandler::handleGet(platform::DefaultsStore& defaults, const Payload& payload,
                                    const EventSender& sendEvent) const {
    if (!payload.key) {
        sendEvent(nodeIdOf(payload), std::string(kEventPrefix) + "error:key required");
        return;
    }
    const std::string typed = encodeValue(defaults.value(*payload.key));
    sendEvent(nodeIdOf(payload), std::string(kEventPrefix) + "get:" + typed);
    debugPrintTo(out_, "UserDefaults get:", *payload.key, "=", typed);
}

void UserDefaultsHandler::handleSet(platform::DefaultsStore& defaults, const Payload& payload,
                                    const EventSender&) const {
    if (!payload.key) {
        debugPrintTo(out_, "UserDefaults set: key required");
        return;
    }
    set(defaults, *payload.key, payload);
}

void UserDefaultsHandler::handleRemove(platform::DefaultsStore& defaults, const Payload& payload,
                                       const EventSender&) const {
    if (!payload.key) {
        debugPrintTo(out_, "UserDefaults remove: key required");
        return;
    }
    if (wrote(defaults.remove(*payload.key))) {
        debugPrintTo(out_, "UserDefaults removed:", *payload.key);
    }
}

void UserDefaultsHandler::handleClear(platform::DefaultsStore& defaults, const Payload&,
                                      const EventSender&) const {
    if (wrote(defaults.clear())) debugPrintTo(out_, "UserDefaults cleared for domain:", suiteName_);
}

void UserDefaultsHandler::handleContainsKey(platform::DefaultsStore& defaults,
                                            const Payload& payload,
                                            const EventSender& sendEvent) const {
    const auto& key = payload.key;
    const bool contains = key && defaults.contains(*key);
    sendEvent(nodeIdOf(payload),
              std::string(kEventPrefix) + "containsKey:" + (contains ? "true" : "false"));
    if (key) debugPrintTo(out_, "UserDefaults containsKey:", *key, "=", contains);
}

void UserDefaultsHandler::handleGetKeys(platform::DefaultsStore& defaults, const Payload& payload,
                                        const EventSender& sendEvent) const {
    const std::string prefix = payload.prefix.value_or("");
    std::string joined;
    std::size_t found = 0;
    for (const auto& stored : defaults.keys()) {
        if (!stored.starts_with(prefix)) continue;
        if (found++ > 0) joined.push_back('\n');
        joined += stored;
    }
    sendEvent(nodeIdOf(payload), std::string(kEventPrefix) + "getKeys:" + joined);
    debugPrintTo(out_, "UserDefaults getKeys with prefix:", prefix, "found:", found);
}

void UserDefaultsHandler::set(platform::DefaultsStore& defaults, const std::string& key,
                              const Payload& payload) const {
    if (payload.valueJson) {
        if (auto parsed = platform::parseBoundedJson(*payload.valueJson)) {
            const std::string shown = debugText(*parsed);
            store(defaults, key, std::move(*parsed), "UserDefaults set:", shown);
        } else {
            store(defaults, key, *payload.valueJson,
                  "UserDefaults set (string):", debugText(nlohmann::json(*payload.valueJson)));
        }
        return;
    }
    if (payload.value) {
        json value = toJson(payload.value->value);
        const std::string shown = debugText(value);
        store(defaults, key, std::move(value), "UserDefaults set (legacy):", shown);
        return;
    }
    if (wrote(defaults.remove(key))) debugPrintTo(out_, "UserDefaults removed:", key);
}

void UserDefaultsHandler::store(platform::DefaultsStore& defaults, const std::string& key,
                                json value, std::string_view diagnostic,
                                const std::string& shown) const {
    if (!platform::isStorable(value)) {
        debugPrintTo(out_, "UserDefaults set: null cannot be stored, key unchanged:", key);
        return;
    }
    if (wrote(defaults.set(key, std::move(value)))) {
        plainPrintTo(out_, debugLine(diagnostic, key, "=") + " " + shown);
    }
}

bool UserDefaultsHandler::wrote(std::error_code error) const {
    // A change that did not reach the disk must not read as done.
    if (error) debugPrintTo(out_, "UserDefaults could not write:", error.message());
    return !error;
}

std::string UserDefaultsHandler::encodeValue(const std::optional<json>& value) {
    if (!value) return "null";
    switch (value->type()) {
        case json::value_t::string:
            return "string:" + escapeStoredText(value->get_ref<const std::string&>());
        case json::value_t::boolean:
            return value->get<bool>() ? "bool:true" : "bool:false";
        case json::value_t::number_float:
            return encodeFloat(value->get<double>());
        case json::value_t::number_integer:
            return "int:" + std::to_string(value->get<std::int64_t>());
        case json::value_t::number_unsigned:
            return "int:" + std::to_string(value->get<std::uint64_t>());
        case json::value_t::array:
            return "array:" + value->dump();
        case json::value_t::object:
            return "dict:" + value->dump();
        default:
            return "null";
    }
}

}  // namespace zuv
