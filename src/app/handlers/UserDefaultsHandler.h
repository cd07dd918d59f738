#pragma once

// "userDefaults" messages: a persistent key-value store per suite (our typed
// JSON store). All work, and the answering events, happen on the serial queue
// "zuv.userdefaults", one request at a time in arrival order; "get",
// "containsKey" and "getKeys" answer with events whose node id is the
// request's requestId, the others answer nothing.

#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app/core/Senders.h"
#include "app/services/ActionTable.h"
#include "platform/dispatch/SerialQueue.h"
#include "platform/system/DefaultsStore.h"
#include "protocol/RequestRecords.h"

namespace zuv {

class UserDefaultsHandler {
  public:
    using Payload = message::UserDefaultsPayload;

    // Stores live under `configHome`; diagnostics go to `out`.
    UserDefaultsHandler(std::filesystem::path configHome, std::string suiteName,
                        std::ostream& out = std::cout);

    // Queues the request and returns at once.
    void handle(const Payload& payload, const EventSender& sendEvent);
    // One request, on the caller's thread.
    void handleSync(const Payload& payload, const EventSender& sendEvent) const;

    [[nodiscard]] platform::DefaultsStore getDefaults() const;
    [[nodiscard]] const std::string& suiteName() const { return suiteName_; }

    // The typed text of a stored value: "null", "string:…", "bool:…",
    // "float:…", "int:…", "array:<json>", "dict:<json>".
    static std::string encodeValue(const std::optional<nlohmann::json>& value);

    // ZUV_BUNDLE_ID's value when it is set and not empty, else the standard
    // suite (`standardSuite`, the application's identifier).
    static std::string suiteNameFor(const char* bundleIdVariable, std::string_view standardSuite);

  private:
    using Action = ActionEntry<void (UserDefaultsHandler::*)(
        platform::DefaultsStore& defaults, const Payload& payload, const EventSender& sendEvent)
                                   const>;
    static std::span<const Action> actions();

    void handleGet(platform::DefaultsStore& defaults, const Payload& payload,
                   const EventSender& sendEvent) const;
    void handleSet(platform::DefaultsStore& defaults, const Payload& payload,
                   const EventSender& sendEvent) const;
    void handleRemove(platform::DefaultsStore& defaults, const Payload& payload,
                      const EventSender& sendEvent) const;
    void handleClear(platform::DefaultsStore& defaults, const Payload& payload,
                     const EventSender& sendEvent) const;
    void handleContainsKey(platform::DefaultsStore& defaults, const Payload& payload,
                           const EventSender& sendEvent) const;
    void handleGetKeys(platform::DefaultsStore& defaults, const Payload& payload,
                       const EventSender& sendEvent) const;

    void set(platform::DefaultsStore& store, const std::string& key, const Payload& payload) const;
    void store(platform::DefaultsStore& store, const std::string& key, nlohmann::json value,
               std::string_view diagnostic, const std::string& shown) const;
    // True without an error; otherwise writes the failure line.
    bool wrote(std::error_code error) const;

    std::filesystem::path configHome_;
    std::string suiteName_;
    std::ostream& out_;
    platform::SerialQueue queue_{"zuv.userdefaults", platform::QueuePriority::userInitiated};
};

}  // namespace zuv
