#include "app/core/ReplySenders.h"

#include "utils/DebugPrint.h"

namespace zuv {
namespace {

std::shared_ptr<SocketServer> currentServer(const std::weak_ptr<const ServerHandle>& handle) {
    const auto holder = handle.lock();
    return holder ? holder->get() : nullptr;
}

}  // namespace

void ServerHandle::set(std::shared_ptr<SocketServer> server) {
    const std::lock_guard lock(mutex_);
    server_ = std::move(server);
}

std::shared_ptr<SocketServer> ServerHandle::get() const {
    const std::lock_guard lock(mutex_);
    return server_;
}

EventSender makeEventSender(std::weak_ptr<const ServerHandle> handle) {
    return [handle = std::move(handle)](const std::string& nodeId, const std::string& event) {
        if (const auto server = currentServer(handle)) server->sendEvent(nodeId, event);
    };
}

ServiceResponseSender makeServiceResponseSender(std::weak_ptr<const ServerHandle> handle) {
    return [handle = std::move(handle)](const ZuvServiceResponse& response) {
        if (const auto server = currentServer(handle)) server->sendServiceResponse(response);
    };
}

FileDialogResponseSender makeFileDialogResponseSender(std::weak_ptr<const ServerHandle> handle) {
    return [handle = std::move(handle)](const ZuvMessage::FileDialogResponse& response) {
        if (const auto server = currentServer(handle)) server->sendFileDialogResponse(response);
    };
}

NotificationResponseSender makeNotificationResponseSender(std::weak_ptr<const ServerHandle> handle,
                                                          std::ostream& out) {
    return [handle = std::move(handle), &out](const NotificationResponse& response) {
        const auto server = currentServer(handle);
        if (!server) return;
        std::string body;
        try {
            body = writeNotificationResponse(response);
        } catch (const std::exception& error) {
            debugPrintTo(out,
                         std::string("Failed to encode notification response: ") + error.what());
            return;
        }
        server->sendMessage(body);
    };
}

}  // namespace zuv
