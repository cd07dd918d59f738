#include "app/core/ReplySenders.h"

#include <source_location>

#include "protocol/codec/Wire.h"
#include "utils/DebugPrint.h"
#include "utils/SecretNodes.h"

namespace zuv {
namespace {

using SendResult = SocketServer::SendResult;

std::shared_ptr<SocketServer> currentServer(const std::weak_ptr<const ServerHandle>& handle) {
    const auto holder = handle.lock();
    return holder ? holder->get() : nullptr;
}

// Event lines keep the site name log readers filter on.
void logEventLine(Logger& logger, LogLevel level, std::string_view message,
                  std::source_location where = std::source_location::current()) {
    logger.logAt("SocketServer:sendEvent:" + std::to_string(where.line()), level, message);
}

void sendEvent(SocketServer& server, Logger& logger, const std::string& nodeId,
               const std::string& event) {
    logEventLine(logger, LogLevel::info,
                 "SocketServer.sendEvent - nodeId: " + nodeId +
                     ", event: " + SecretNodes::loggableEvent(nodeId, event) +
                     ", clientSocket: " + std::to_string(server.clientSocket()));
    try {
        const SendResult result = server.send(wire::writeBody(ZuvEvent{"event", nodeId, event}));
        if (result == SendResult::noClient) {
            logEventLine(logger, LogLevel::warn, "No client socket, cannot send event");
        }
        if (result == SendResult::written) {
            logEventLine(logger, LogLevel::info, "Event sent successfully");
        }
    } catch (const std::exception& error) {
        logEventLine(logger, LogLevel::error, std::string("Failed to pack event: ") + error.what());
    }
}

// The lines an answer ends with, by how its sending went.
struct AnswerLines {
    const char* noClient;
    const char* sent;
    const char* failed;  // then the error's text
};

constexpr AnswerLines kServiceResponseLines{"No client connected for service response",
                                            "Service response sent successfully",
                                            "Failed to encode service response:"};
constexpr AnswerLines kFileDialogResponseLines{"No client connected for file dialog response",
                                               "File dialog response sent successfully",
                                               "Failed to encode file dialog response:"};

template <class Record>
void sendAnswer(SocketServer& server, std::ostream& out, const AnswerLines& lines,
                const Record& record) {
    try {
        const SendResult result = server.send(wire::writeBody(record));
        if (result == SendResult::noClient) debugPrintTo(out, lines.noClient);
        if (result == SendResult::written) debugPrintTo(out, lines.sent);
    } catch (const std::exception& error) {
        debugPrintTo(out, lines.failed, error.what());
    }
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

EventSender makeEventSender(std::weak_ptr<const ServerHandle> handle, Logger& logger) {
    return
        [handle = std::move(handle), &logger](const std::string& nodeId, const std::string& event) {
            if (const auto server = currentServer(handle))
                sendEvent(*server, logger, nodeId, event);
        };
}

ServiceResponseSender makeServiceResponseSender(std::weak_ptr<const ServerHandle> handle,
                                                std::ostream& out) {
    return [handle = std::move(handle), &out](const ZuvServiceResponse& response) {
        const auto server = currentServer(handle);
        if (!server) return;
        debugPrintTo(out, "Sending service response for:", response.service);
        sendAnswer(*server, out, kServiceResponseLines, response);
    };
}

FileDialogResponseSender makeFileDialogResponseSender(std::weak_ptr<const ServerHandle> handle,
                                                      std::ostream& out) {
    return [handle = std::move(handle), &out](const message::FileDialogResponse& response) {
        const auto server = currentServer(handle);
        if (!server) return;
        debugPrintTo(out, "Sending file dialog response, cancelled:", response.cancelled);
        sendAnswer(*server, out, kFileDialogResponseLines, response);
    };
}

NotificationResponseSender makeNotificationResponseSender(std::weak_ptr<const ServerHandle> handle,
                                                          std::ostream& out) {
    return [handle = std::move(handle), &out](const NotificationResponse& response) {
        const auto server = currentServer(handle);
        if (!server) return;
        try {
            server->send(writeNotificationResponse(response));
        } catch (const std::exception& error) {
            debugPrintTo(out,
                         std::string("Failed to encode notification response: ") + error.what());
        }
    };
}

}  // namespace zuv
