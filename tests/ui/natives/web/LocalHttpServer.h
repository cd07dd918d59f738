#pragma once

// A tiny HTTP server on 127.0.0.1 for web view tests, run by the test's own
// event loop: fixed pages by path, "/silent" which never answers, 404 for
// anything else, and a count of the requests per path.
//
//   LocalHttpServer server({{"/one", "<title>One</title>"}});
//   server.url("/one")   // http://127.0.0.1:<port>/one

#include <map>
#include <string>

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace zuv::ui::testing {

class LocalHttpServer {
  public:
    explicit LocalHttpServer(std::initializer_list<std::pair<const std::string, std::string>> pages)
        : pages_(pages) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { answer(*socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    [[nodiscard]] QUrl url(const std::string& path) const {
        return QUrl(QString("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path.c_str()));
    }
    [[nodiscard]] int requests(const std::string& path) const {
        auto found = requests_.find(path);
        return found == requests_.end() ? 0 : found->second;
    }

  private:
    void answer(QTcpSocket& socket) {
        const QByteArray head = socket.readAll();
        const QList<QByteArray> words = head.left(head.indexOf('\r')).split(' ');
        if (words.size() < 2) return;
        const std::string path = words[1].toStdString();
        ++requests_[path];
        if (path == "/silent") return;
        auto found = pages_.find(path);
        const bool known = found != pages_.end();
        const std::string body = known ? found->second : "<title>Missing</title>nothing here";
        const std::string status = known ? "200 OK" : "404 Not Found";
        socket.write(("HTTP/1.1 " + status +
                      "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                      "Content-Length: " +
                      std::to_string(body.size()) + "\r\n\r\n" + body)
                         .c_str());
        socket.disconnectFromHost();
    }

    std::map<std::string, std::string> pages_;
    std::map<std::string, int> requests_;
    QTcpServer server_;
};

}  // namespace zuv::ui::testing
