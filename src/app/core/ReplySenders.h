#pragma once

// The senders the delegate hands out, bound to its socket server: each
// encodes its record, writes the lines about it and sends the body.

#include <iostream>
#include <memory>
#include <mutex>

#include "app/core/Senders.h"
#include "network/SocketServer.h"
#include "utils/Logger.h"

namespace zuv {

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

// An event's lines go to `logger`, with the texts of secret nodes redacted
// (the driver still receives them whole).
EventSender makeEventSender(std::weak_ptr<const ServerHandle> handle,
                            Logger& logger = Logger::shared());
// The answers' diagnostic lines go to `out`.
ServiceResponseSender makeServiceResponseSender(std::weak_ptr<const ServerHandle> handle,
                                                std::ostream& out = std::cout);
FileDialogResponseSender makeFileDialogResponseSender(std::weak_ptr<const ServerHandle> handle,
                                                      std::ostream& out = std::cout);
NotificationResponseSender makeNotificationResponseSender(std::weak_ptr<const ServerHandle> handle,
                                                          std::ostream& out = std::cout);

}  // namespace zuv
