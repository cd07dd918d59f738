#include "platform/system/HttpFetcher.h"

#include <gtest/gtest.h>

#include <optional>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace zuv::platform {
namespace {

// A loopback server that answers every request with `body` (or nothing at all).
class OneShotServer {
  public:
    explicit OneShotServer(std::optional<QByteArray> body) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this, body] {
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, body] {
                socket->readAll();
                if (!body) return;  // never answers
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " +
                              QByteArray::number(body->size()) + "\r\n\r\n" + *body);
                socket->flush();
            });
        });
    }
    std::string address(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }

  private:
    QTcpServer server_;
};

FetchResult fetchAndWait(const std::string& address, FetchLimits limits) {
    std::optional<FetchResult> result;
    fetch(address, limits, [&](FetchResult answer) { result = std::move(answer); });
    QElapsedTimer waited;
    waited.start();
    while (!result && waited.elapsed() < 20'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return result.value_or(FetchResult{std::nullopt, "no answer"});
}

TEST(HttpFetcherTest, AnswersTheBodyOrWhyNot) {
    OneShotServer small(QByteArray("font bytes"));
    const auto ok = fetchAndWait(small.address("/f.ttf"), {});
    EXPECT_EQ(ok.data, std::optional<std::string>("font bytes"));

    OneShotServer large(QByteArray(4096, 'x'));
    const auto tooLarge = fetchAndWait(large.address("/big.ttf"), {std::chrono::seconds(10), 1024});
    EXPECT_FALSE(tooLarge.data);
    EXPECT_EQ(tooLarge.error, "the download is larger than the size cap");

    OneShotServer silent(std::nullopt);
    const auto timedOut =
        fetchAndWait(silent.address("/slow.ttf"), {std::chrono::milliseconds(300)});
    EXPECT_FALSE(timedOut.data);
    EXPECT_FALSE(timedOut.error.empty());
}

TEST(HttpFetcherTest, LastPathComponents) {
    const struct {
        const char* address;
        std::optional<std::string> component;
    } cases[] = {
        {"https://fonts.test/a/Brand.ttf", "Brand.ttf"},
        {"https://fonts.test/a/Brand.ttf?v=2#x", "Brand.ttf"},
        {"https://fonts.test/", ""},
        {"http://", std::nullopt},
        {"https://exa mple.test/x.ttf", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lastPathComponentOf(c.address), c.component) << c.address;
    }
}

}  // namespace
}  // namespace zuv::platform
