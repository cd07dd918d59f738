#pragma once

// Passwords in the user's keyring through the Secret Service (libsecret),
// one item per service and account. Calls block until the keyring answers.
// Nothing here logs: errors are folded into the results.

#include <optional>
#include <string>

namespace zuv::platform {

class SecretStore {
  public:
    // Nothing when there is no such item, the keyring cannot be reached, or
    // the stored bytes are not UTF-8 text.
    [[nodiscard]] std::optional<std::string> lookup(const std::string& service,
                                                    const std::string& account) const;

    // Stores or replaces the item in one step, so a failure keeps the old one.
    bool store(const std::string& service, const std::string& account,
               const std::string& password) const;

    // True when no such item is left.
    bool clear(const std::string& service, const std::string& account) const;
};

}  // namespace zuv::platform
