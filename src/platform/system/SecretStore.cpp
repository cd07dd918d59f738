#include "platform/system/SecretStore.h"

#include <libsecret/secret.h>

#include <memory>
#include <string_view>

#include "protocol/codec/Utf8.h"

namespace zuv::platform {
namespace {

const SecretSchema kSchema = {"dev.zuv.runtime.Password",
                              SECRET_SCHEMA_NONE,
                              {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                               {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                               {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                              0,
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr};

constexpr const char* kTextContentType = "text/plain";

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
struct ValueUnref {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;
using ValuePtr = std::unique_ptr<SecretValue, ValueUnref>;

// Attributes travel as C strings: a NUL inside would silently name another item.
bool isAddressable(const std::string& service, const std::string& account) {
    return service.find('\0') == std::string::npos && account.find('\0') == std::string::npos;
}

}  // namespace

std::optional<std::string> SecretStore::lookup(const std::string& service,
                                               const std::string& account) const {
    if (!isAddressable(service, account)) return std::nullopt;
    GError* rawError = nullptr;
    const ValuePtr value(secret_password_lookup_binary_sync(&kSchema, nullptr, &rawError, "service",
                                                            service.c_str(), "account",
                                                            account.c_str(), nullptr));
    const ErrorPtr error(rawError);
    if (error || !value) return std::nullopt;
    gsize length = 0;
    const gchar* bytes = secret_value_get(value.get(), &length);
    const std::string_view text(bytes, length);
    if (!wire::isValidUtf8(text)) return std::nullopt;
    return std::string(text);
}

bool SecretStore::store(const std::string& service, const std::string& account,
                        const std::string& password) const {
    if (!isAddressable(service, account)) return false;
    const ValuePtr value(
        secret_value_new(password.data(), gssize(password.size()), kTextContentType));
    GError* rawError = nullptr;
    // Keyring managers show the label; the service name reads best there.
    const gboolean stored = secret_password_store_binary_sync(
        &kSchema, SECRET_COLLECTION_DEFAULT, service.c_str(), value.get(), nullptr, &rawError,
        "service", service.c_str(), "account", account.c_str(), nullptr);
    const ErrorPtr error(rawError);
    return stored && !error;
}

bool SecretStore::clear(const std::string& service, const std::string& account) const {
    if (!isAddressable(service, account)) return false;
    GError* rawError = nullptr;
    // FALSE without an error means there was nothing to remove.
    secret_password_clear_sync(&kSchema, nullptr, &rawError, "service", service.c_str(), "account",
                               account.c_str(), nullptr);
    const ErrorPtr error(rawError);
    return !error;
}

}  // namespace zuv::platform
