#pragma once

// The callbacks through which everything the runtime says to the driver
// leaves. Views, hosts, handlers and services hold these and nothing of the
// connection behind them. Each may be called from any thread.

#include <functional>
#include <string>

#include "protocol/NotificationResponse.h"
#include "protocol/OutboundRecords.h"
#include "protocol/ServiceResponse.h"

namespace zuv {

using EventSender = std::function<void(const std::string& nodeId, const std::string& event)>;
using ServiceResponseSender = std::function<void(const ZuvServiceResponse& response)>;
using FileDialogResponseSender = std::function<void(const message::FileDialogResponse& response)>;
using NotificationResponseSender = std::function<void(const NotificationResponse& response)>;

}  // namespace zuv
