#include "app/services/KeychainService.h"

#include "utils/DebugPrint.h"

namespace zuv {
namespace {

// The keyring item a request names; a missing part is the empty text.
struct Item {
    std::string service;
    std::string account;
};

Item itemOf(const ServicePayload& payload) {
    return {serviceParam<std::string>(payload, "service").value_or(""),
            serviceParam<std::string>(payload, "account").value_or("")};
}

}  // namespace

KeychainService::KeychainService(std::ostream& out) : out_(out) {}

std::span<const KeychainService::Action> KeychainService::actions() {
    static constexpr Action kActions[] = {
        {"get", &KeychainService::handleGet},
        {"set", &KeychainService::handleSet},
        {"delete", &KeychainService::handleDelete},
        {"exists", &KeychainService::handleExists},
    };
    return kActions;
}

void KeychainService::handle(const ServicePayload& payload,
                             const ServiceResponseSender& sendResponse) const {
    if (!runAction(*this, actions(), payload.action, payload, sendResponse)) {
        debugPrintTo(out_, "Unknown keychain action:", payload.action);
    }
}

void KeychainService::handleGet(const ServicePayload& payload,
                                const ServiceResponseSender& sendResponse) const {
    const Item item = itemOf(payload);
    ServiceResponseData data;
    data.password = getPassword(item.service, item.account);
    sendResponse(makeServiceResponse(kName, payload.requestId, std::move(data)));
}

void KeychainService::handleSet(const ServicePayload& payload,
                                const ServiceResponseSender& sendResponse) const {
    const Item item = itemOf(payload);
    const std::string password = serviceParam<std::string>(payload, "password").value_or("");
    ServiceResponseData data;
    data.success = setPassword(item.service, item.account, password);
    sendResponse(makeServiceResponse(kName, payload.requestId, std::move(data)));
}

void KeychainService::handleDelete(const ServicePayload& payload,
                                   const ServiceResponseSender& sendResponse) const {
    const Item item = itemOf(payload);
    ServiceResponseData data;
    data.success = deletePassword(item.service, item.account);
    sendResponse(makeServiceResponse(kName, payload.requestId, std::move(data)));
}

void KeychainService::handleExists(const ServicePayload& payload,
                                   const ServiceResponseSender& sendResponse) const {
    const Item item = itemOf(payload);
    ServiceResponseData data;
    data.exists = getPassword(item.service, item.account).has_value();
    sendResponse(makeServiceResponse(kName, payload.requestId, std::move(data)));
}

std::optional<std::string> KeychainService::getPassword(const std::string& service,
                                                        const std::string& account) const {
    return store_.lookup(service, account);
}

bool KeychainService::setPassword(const std::string& service, const std::string& account,
                                  const std::string& password) const {
    return store_.store(service, account, password);
}

bool KeychainService::deletePassword(const std::string& service, const std::string& account) const {
    return store_.clear(service, account);
}

}  // namespace zuv
