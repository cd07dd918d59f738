#pragma once

// An HTTP server on 127.0.0.1 for tests that download: each path answers a
// fixed status and body, optionally after a delay; unknown paths answer 404.
// Runs on the test's own event loop (one request per connection).
//
//   TinyHttpServer server;
//   server.route("/a.png", {200, pngBytes});
//   fetch(server.url("/a.png"));

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace zuv::testing {

class TinyHttpServer {
  public:
    struct Route {
        int status = 200;
        QByteArray body;
        std::chrono::milliseconds delay{0};
    };

    TinyHttpServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) serve(socket);
        });
    }

    void route(const std::string& path, Route route) { routes_[path] = std::move(route); }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }

    // Requests seen for `path`.
    int hits(const std::string& path) const {
        const auto found = hits_.find(path);
        return found == hits_.end() ? 0 : found->second;
    }

  private:
    void serve(QTcpSocket* socket) {
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            request->append(socket->readAll());
            if (!request->contains("\r\n\r\n")) return;
            const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
            const std::string path = words.size() > 1 ? words[1].toStdString() : "/";
            ++hits_[path];
            const auto found = routes_.find(path);
            const Route route = found == routes_.end() ? Route{404, "not here", {}} : found->second;
            QTimer::singleShot(route.delay, socket, [socket, route] { answer(socket, route); });
        });
    }

    static void answer(QTcpSocket* socket, const Route& route) {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " Answer\r\n";
        head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
        head += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
        socket->write(head + route.body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
};

}  // namespace zuv::testing
