#pragma once

// What every platform service shares: its action table's rows, the answer
// envelope, the error answer and parameters read with exactly one kind (another kind counts as
// absent, so the action's default applies).

#include <optional>
#include <string>
#include <string_view>

#include "app/core/Senders.h"
#include "app/services/ActionTable.h"
#include "protocol/RequestRecords.h"
#include "protocol/ServiceResponse.h"

namespace zuv {

using ServicePayload = message::ServicePayload;

// A service's action table rows: every action member takes the request and
// its answer sender.
template <class Service>
using ServiceAction =
    ActionEntry<void (Service::*)(const ServicePayload&, const ServiceResponseSender&)>;
template <class Service>
using ConstServiceAction =
    ActionEntry<void (Service::*)(const ServicePayload&, const ServiceResponseSender&) const>;

// {type "serviceResponse", service, requestId, data}.
ZuvServiceResponse makeServiceResponse(std::string_view service, const std::string& requestId,
                                       ServiceResponseData data);

// Exactly success false and the message.
ServiceResponseData errorResponseData(std::string message);

// T is one of std::string, std::int64_t, double, bool.
template <class T>
std::optional<T> serviceParam(const ServicePayload& payload, const std::string& key) {
    if (!payload.params) return std::nullopt;
    const auto found = payload.params->find(key);
    if (found == payload.params->end()) return std::nullopt;
    if (const T* value = found->second.value.get<T>()) return *value;
    return std::nullopt;
}

}  // namespace zuv
