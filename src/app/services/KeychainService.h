#pragma once

// The "keychain" service: passwords kept in the user's keyring, one per
// service and account. Synchronous; keyring failures are folded into the
// answer. Passwords never reach a log or standard output.

#include <iostream>
#include <optional>
#include <span>
#include <string>

#include "app/services/ServiceConventions.h"
#include "platform/system/SecretStore.h"

namespace zuv {

class KeychainService {
  public:
    static constexpr std::string_view kName = "keychain";

    // Diagnostics (unknown actions) go to `out`.
    explicit KeychainService(std::ostream& out = std::cout);

    void handle(const ServicePayload& payload, const ServiceResponseSender& sendResponse) const;

    [[nodiscard]] std::optional<std::string> getPassword(const std::string& service,
                                                         const std::string& account) const;
    // Replaces the item; true when stored.
    bool setPassword(const std::string& service, const std::string& account,
                     const std::string& password) const;
    // True when the item is gone (or was never there).
    bool deletePassword(const std::string& service, const std::string& account) const;

  private:
    using Action = ConstServiceAction<KeychainService>;
    static std::span<const Action> actions();

    void handleGet(const ServicePayload& payload, const ServiceResponseSender& sendResponse) const;
    void handleSet(const ServicePayload& payload, const ServiceResponseSender& sendResponse) const;
    void handleDelete(const ServicePayload& payload,
                      const ServiceResponseSender& sendResponse) const;
    void handleExists(const ServicePayload& payload,
                      const ServiceResponseSender& sendResponse) const;

    platform::SecretStore store_;
    std::ostream& out_;
};

}  // namespace zuv
