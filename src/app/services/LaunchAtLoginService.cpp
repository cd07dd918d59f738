#include "app/services/LaunchAtLoginService.h"

#include "app/core/ValueText.h"
#include "utils/DebugPrint.h"

namespace zuv {
namespace {

using platform::LoginItemStatus;

std::string flagText(bool flag) {
    return flag ? "true" : "false";
}

}  // namespace

LaunchAtLoginService::LaunchAtLoginService(platform::AutostartEntry entry,
                                           std::optional<std::string> bundleIdentifier,
                                           Logger& logger, std::ostream& out)
    : entry_(std::move(entry)),
      bundleIdentifier_(std::move(bundleIdentifier)),
      logger_(logger),
      out_(out) {}

std::span<const LaunchAtLoginService::Action> LaunchAtLoginService::actions() {
    static constexpr Action kActions[] = {
        {"status", &LaunchAtLoginService::handleStatus},
        {"set", &LaunchAtLoginService::handleSet},
    };
    return kActions;
}

void LaunchAtLoginService::handle(const ServicePayload& payload,
                                  const ServiceResponseSender& sendResponse) const {
    if (!runAction(*this, actions(), payload.action, payload, sendResponse)) {
        debugPrintTo(out_, "Unknown launchAtLogin action:", payload.action);
    }
}

void LaunchAtLoginService::handleStatus(const ServicePayload& payload,
                                        const ServiceResponseSender& sendResponse) const {
    ServiceResponseData data;
    data.enabled = isEnabled();
    sendResponse(makeServiceResponse(kName, payload.requestId, std::move(data)));
}

void LaunchAtLoginService::handleSet(const ServicePayload& payload,
                                     const ServiceResponseSender& sendResponse) const {
    logger_.info("Params: " + (payload.params ? debugText(*payload.params) : "nil"));
    const PlainValue* value = nullptr;
    if (payload.params) {
        if (const auto found = payload.params->find("enabled"); found != payload.params->end()) {
            value = &found->second.value;
        }
    }
    logger_.info("Enabled value: " + (value ? debugText(*value) : "nil") + ", type: Optional<Any>");

    // A boolean, or an integer (non-zero is true); anything else means false.
    bool flag = false;
    if (const bool* boolean = value ? value->get<bool>() : nullptr) {
        logger_.info("Parsed as Bool: " + flagText(*boolean));
        flag = *boolean;
    } else if (const std::int64_t* integer = value ? value->get<std::int64_t>() : nullptr) {
        logger_.info("Parsed as Int: " + std::to_string(*integer));
        flag = *integer != 0;
    } else {
        logger_.info("Could not parse, defaulting to false");
    }

    ServiceResponseData data;
    data.success = setEnabled(flag);
    data.enabled = isEnabled();
    sendResponse(makeServiceResponse(kName, payload.requestId, std::move(data)));
}

bool LaunchAtLoginService::setEnabled(bool enabled) const {
    logger_.info("Setting launch at login to: " + flagText(enabled));
    logger_.info("Current status: " + std::to_string(static_cast<int>(entry_.status())));
    logger_.info("Bundle identifier: " + bundleIdentifier_.value_or("nil"));
    const std::error_code error = enabled ? entry_.enable() : entry_.disable();
    if (error) {
        logger_.error("Failed to set launch at login: " + error.message());
        logger_.error("Error domain: " + std::string(error.category().name()) +
                      ", code: " + std::to_string(error.value()));
        return false;
    }
    logger_.info(enabled ? "Launch at login enabled" : "Launch at login disabled");
    return true;
}

bool LaunchAtLoginService::isEnabled() const {
    return entry_.status() == LoginItemStatus::Enabled;
}

}  // namespace zuv
