#include "app/services/KeychainService.h"

#include "utils/DebugPrint.h"

namespace zuv {

KeychainService::KeychainService(std::ostream& out) : out_(out) {}

void KeychainService::handle(const ServicePayload& payload,
                             const ServiceResponseSender& sendResponse) const {
    const std::string service = serviceParam<std::string>(payload, "service").value_or("");
    const std::string account = serviceParam<std::string>(payload, "account").value_or("");
    const std::string& action = payload.action;

    ServiceResponseData data;
    if (action == "get") {
        data.password = getPassword(service, account);
    } else if (action == "set") {
        const std::string password = serviceParam<std::string>(payload, "password").value_or("");
        data.success = setPassword(service, account, password);
    } else if (action == "delete") {
        data.success = deletePassword(service, account);
    } else if (action == "exists") {
        data.exists = getPassword(service, account).has_value();
    } else {
        debugPrintTo(out_, "Unknown keychain action:", action);
        return;
    }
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
