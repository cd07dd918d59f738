#pragma once

// The callbacks through which everything the runtime says to the driver
// leaves: views, hosts, handlers and services hold one of these and never
// the socket server. Each may be called from any thread.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "app/core/NotificationResponse.h"
#include "network/SocketServer.h"
#include "protocol/ServiceResponse.h"
#include "protocol/ZuvMessage.h"

namespace zuv {

using EventSender = std::function<void(const std::string& nodeId, const std::string& event)>;
using ServiceResponseSender = std::function<void(const ZuvServiceResponse& response)>;
using FileDialogResponseSender =
    std::function<void(const ZuvMessage::FileDialogResponse& response)>;
using NotificationResponseSender = std::function<void(const NotificationResponse& response)>;

// The delegate's current socket server, readable from any thread. Senders
// hold it weakly and look the server up when called: a sender made before
// the server exists works once it is set, and does nothing while it is not
// or once the delegate (the holder's owner) is gone.
class ServerHandle {
  public:
    void set(std::shared_ptr<SocketServer> server);
    [[nodiscard]] std::shared_ptr<SocketServer> get() const;

  private:
    mutable std::mutex mutex_;
    std::shared_ptr<SocketServer> server_;
};

EventSender makeEventSender(std::weak_ptr<const ServerHandle> handle);
ServiceResponseSender makeServiceResponseSender(std::weak_ptr<const ServerHandle> handle);
FileDialogResponseSender makeFileDialogResponseSender(std::weak_ptr<const ServerHandle> handle);
// Builds the "notificationResponse" map and sends it as one frame; diagnostic
// lines go to `out`.
NotificationResponseSender makeNotificationResponseSender(std::weak_ptr<const ServerHandle> handle,
                                                          std::ostream& out = std::cout);

}  // namespace zuv
