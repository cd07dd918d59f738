// The web view's live side on the real browser engine, offscreen: content
// from HTML text, a file and a local HTTP server, the seven actions, the
// navigation lines and the safe defaults.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>

#include "support/ScratchDir.h"
#include "ui/rendering/natives/web/WebCoordinator.h"
#include "ui/rendering/natives/web/WebEngineModule.h"
// Qt last
#include "platform/qt/QtMainQueue.h"
#include "ui/natives/web/LocalHttpServer.h"
#include "ui/natives/web/WebTestSupport.h"

#include <QWidget>

namespace zuv::ui {
namespace {

using namespace std::chrono_literals;
using testing::waitForLine;

struct Lines {
    std::ostringstream out;
    [[nodiscard]] std::string text() const { return out.str(); }
};

class WebCoordinatorTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { testing::prepareWebEngineForTests(); }

    void SetUp() override { platform::MainQueue::install(&queue); }
    void TearDown() override {
        if (coordinator) coordinator->takeDown();
        delete widget;
        platform::MainQueue::install(nullptr);
    }

    void make(int timeoutMs = WebCoordinator::kLoadTimeoutMs) {
        auto page = makeWebPage(timeoutMs);
        ASSERT_NE(page, nullptr) << "the web engine module loads";
        widget = page->widget();
        widget->resize(320, 240);
        coordinator = std::make_shared<WebCoordinator>(std::move(page), registry, lines.out);
    }

    WebViewRequest html(const std::string& text) {
        WebViewRequest request;
        request.nodeId = "web";
        request.html = text;
        return request;
    }
    WebViewRequest address(const QUrl& url, std::string nodeId = "web") {
        WebViewRequest request;
        request.nodeId = std::move(nodeId);
        request.url = url;
        return request;
    }

    static ActionParams params(std::map<std::string, PlainValue> values) {
        message::DynamicParams out;
        for (auto& [key, value] : values) out[key] = AnyCodable{std::move(value)};
        return out;
    }

    // The page's title, read through the page itself.
    std::string title() {
        std::optional<std::string> read;
        coordinator->page()->evaluate(
            "document.title", [&](const QVariant& value, const std::optional<std::string>&) {
                read = value.toString().toStdString();
            });
        EXPECT_TRUE(zuv::testing::waitUntil([&] { return read.has_value(); }));
        return read.value_or("");
    }

    platform::QtMainQueue queue;
    Lines lines;
    Lines registryLines;
    ViewActionRegistry registry{registryLines.out};
    std::shared_ptr<WebCoordinator> coordinator;
    QWidget* widget = nullptr;  // the host's part in these tests
};

struct ScriptCase {
    PlainValue script;
    const char* line;  // the line after the handling line; "" for none
};

TEST_F(WebCoordinatorTest, ScriptsAnswerWithTheirValueTheirErrorOrNothing) {
    make();
    coordinator->create(html("<title>Hi</title><p>hello</p>"));
    ASSERT_TRUE(waitForLine(lines, "\"WebView loaded: about:blank\"\n")) << lines.text();

    const std::vector<ScriptCase> cases{
        {"document.title", "\"JS result:\" \"Hi\"\n"},
        {"6 * 7", "\"JS result:\" 42\n"},
        {"undefined", "\"JS result:\" \"nil\"\n"},
        {"[1, 'two']", "\"JS result:\" [1,\"two\"]\n"},
        {"throw new Error('boom')", "\"JS evaluation error:\" \"Error: boom\"\n"},
        {std::int64_t(7), ""},
        {true, ""},
    };
    for (const ScriptCase& c : cases) {
        lines.out.str("");
        coordinator->handleAction("evaluateJS", params({{"script", c.script}}));
        const std::string handling = "\"WebView handling action:\" \"evaluateJS\"\n";
        if (*c.line) {
            ASSERT_TRUE(waitForLine(lines, c.line)) << lines.text();
        } else {
            zuv::testing::runLoopFor(300ms);
        }
        EXPECT_EQ(lines.text(), handling + c.line);
    }
    lines.out.str("");
    coordinator->handleAction("evaluateJS", std::nullopt);
    EXPECT_EQ(lines.text(), "\"WebView handling action:\" \"evaluateJS\"\n");
}

TEST_F(WebCoordinatorTest, UnknownActionNamesAreOnlyWritten) {
    make();
    coordinator->create(html("<title>Hi</title>"));
    for (const char* name : {"Reload", "print", ""}) {
        lines.out.str("");
        coordinator->handleAction(name, std::nullopt);
        EXPECT_EQ(lines.text(), std::string("\"WebView handling action:\" \"") + name +
                                    "\"\n\"Unknown WebView action:\" \"" + name + "\"\n");
    }
}

TEST_F(WebCoordinatorTest, LoadHtmlShowsNewTextWhereAChangedNodeTextDoesNot) {
    make();
    coordinator->create(html("<title>First</title>"));
    ASSERT_TRUE(waitForLine(lines, "WebView loaded:"));
    coordinator->update(html("<title>Second</title>"));
    zuv::testing::runLoopFor(300ms);
    EXPECT_EQ(title(), "First");

    coordinator->handleAction("loadHTML", params({{"html", "<title>Third</title>"},
                                                  {"baseURL", "https://example.org/base/"}}));
    ASSERT_TRUE(waitForLine(lines, "\"WebView loaded: https://example.org/base/\"\n"))
        << lines.text();
    EXPECT_EQ(title(), "Third");
}

TEST_F(WebCoordinatorTest, FilePagesAndTheirHistory) {
    zuv::testing::ScratchDir dir;
    const QUrl a = QUrl::fromLocalFile(QString::fromStdString(
        dir.write("a.html", "<title>A</title><a href='b.html'>b</a>").string()));
    const QUrl b = QUrl::fromLocalFile(
        QString::fromStdString(dir.write("b.html", "<title>B</title>").string()));
    const std::string loadedA = "\"WebView loaded: " + a.toString().toStdString() + "\"\n";
    const std::string loadedB = "\"WebView loaded: " + b.toString().toStdString() + "\"\n";
    make();
    coordinator->create(address(a));
    ASSERT_TRUE(waitForLine(lines, loadedA)) << lines.text();

    coordinator->handleAction("loadURL", params({{"url", b.toString().toStdString()}}));
    ASSERT_TRUE(waitForLine(lines, loadedB)) << lines.text();
    coordinator->handleAction("goBack", std::nullopt);
    ASSERT_TRUE(waitForLine(lines, loadedA, 2)) << lines.text();
    EXPECT_EQ(title(), "A");
    coordinator->handleAction("goForward", std::nullopt);
    ASSERT_TRUE(waitForLine(lines, loadedB, 2)) << lines.text();
    coordinator->handleAction("reload", std::nullopt);
    ASSERT_TRUE(waitForLine(lines, loadedB, 3)) << lines.text();
    EXPECT_EQ(title(), "B");
}

TEST_F(WebCoordinatorTest, AnAddressThatDoesNotParseLoadsNothing) {
    make();
    coordinator->create(html("<title>Stay</title>"));
    ASSERT_TRUE(waitForLine(lines, "WebView loaded:"));
    lines.out.str("");
    coordinator->handleAction("loadURL", params({{"url", "http://exa mple.org/"}}));
    coordinator->handleAction("loadURL", params({{"url", std::int64_t(3)}}));
    zuv::testing::runLoopFor(500ms);
    EXPECT_EQ(lines.text(),
              "\"WebView handling action:\" \"loadURL\"\n"
              "\"WebView handling action:\" \"loadURL\"\n");
    EXPECT_EQ(title(), "Stay");
}

TEST_F(WebCoordinatorTest, LocalServerPagesFailuresAndTheLoadTimeout) {
    testing::LocalHttpServer server({{"/one", "<title>One</title>"}});
    make();
    coordinator->create(address(server.url("/one")));
    ASSERT_TRUE(waitForLine(
        lines, "\"WebView loaded: " + server.url("/one").toString().toStdString() + "\"\n"))
        << lines.text();

    // Nobody listens on the port of a server that is gone.
    QUrl closed;
    {
        testing::LocalHttpServer gone({});
        closed = gone.url("/");
    }
    coordinator->handleAction("loadURL", params({{"url", closed.toString().toStdString()}}));
    ASSERT_TRUE(waitForLine(lines, "\"WebView provisional error: ", 1)) << lines.text();

    // Only the page whose load must time out gets a short timeout: the pages
    // above load at whatever pace the machine allows.
    coordinator->takeDown();
    delete widget;
    make(1500);
    coordinator->create(html(""));
    ASSERT_TRUE(waitForLine(lines, "\"WebView loaded: ", 2)) << lines.text();
    coordinator->handleAction("loadURL",
                              params({{"url", server.url("/silent").toString().toStdString()}}));
    ASSERT_TRUE(
        waitForLine(lines, "\"WebView provisional error: The request timed out.\"\n", 1, 10s))
        << lines.text();
}

TEST_F(WebCoordinatorTest, SchemesBeyondTheWebAreRefusedAndNeverHandedOn) {
    make();
    coordinator->create(html("<title>Here</title>"));
    ASSERT_TRUE(waitForLine(lines, "WebView loaded:"));
    coordinator->handleAction("loadURL", params({{"url", "mailto:someone@example.org"}}));
    ASSERT_TRUE(waitForLine(lines, "\"WebView provisional error: unsupported URL: mailto\"\n"))
        << lines.text();
    coordinator->handleAction("evaluateJS", params({{"script", "location.href = 'ssh://host/'"}}));
    ASSERT_TRUE(waitForLine(lines, "\"WebView provisional error: unsupported URL: ssh\"\n"))
        << lines.text();
    EXPECT_EQ(title(), "Here");
}

TEST_F(WebCoordinatorTest, TheNodeAddressReloadsOnlyWhenTheNodeChangesIt) {
    testing::LocalHttpServer server({{"/one", "<title>One</title>"},
                                     {"/two", "<title>Two</title>"},
                                     {"/three", "<title>Three</title>"}});
    make();
    coordinator->create(address(server.url("/one")));
    ASSERT_TRUE(waitForLine(lines, "WebView loaded: http"));
    coordinator->handleAction("evaluateJS", params({{"script", "location.href = '/two'"}}));
    ASSERT_TRUE(waitForLine(lines, "/two\"\n")) << lines.text();

    coordinator->update(address(server.url("/one")));
    zuv::testing::runLoopFor(500ms);
    EXPECT_EQ(server.requests("/one"), 1) << "a followed link is not undone by a render";
    EXPECT_EQ(title(), "Two");

    coordinator->update(address(server.url("/three")));
    ASSERT_TRUE(waitForLine(lines, "/three\"\n")) << lines.text();
    EXPECT_EQ(server.requests("/three"), 1);
}

TEST_F(WebCoordinatorTest, TheRegistrationFollowsTheNodeId) {
    make();
    coordinator->create(address(QUrl("about:blank"), "a"));
    coordinator->update(address(QUrl("about:blank"), "b"));
    registry.performAction("a", "reload", std::nullopt);
    registry.performAction("b", "stopLoading", std::nullopt);
    ASSERT_TRUE(waitForLine(lines, "\"WebView handling action:\" \"stopLoading\"\n"));
    EXPECT_EQ(registryLines.text(),
              "\"ViewActionRegistry: registered handler for\" \"a\"\n"
              "\"ViewActionRegistry: unregistered handler for\" \"a\"\n"
              "\"ViewActionRegistry: registered handler for\" \"b\"\n"
              "\"ViewActionRegistry: no handler found for\" \"a\"\n"
              "\"ViewActionRegistry: performing action\" \"stopLoading\" \"on\" \"b\"\n");
}

TEST_F(WebCoordinatorTest, AnActionArrivingAfterTheViewWentFindsNoPage) {
    make();
    coordinator->create(address(QUrl("about:blank"), "late"));
    registry.performAction("late", "reload", std::nullopt);
    coordinator->takeDown();
    ASSERT_TRUE(waitForLine(lines, "\"WebView Coordinator: webView is nil\"\n"));
    EXPECT_EQ(lines.text(), "\"WebView Coordinator: webView is nil\"\n");
    registry.performAction("late", "reload", std::nullopt);
    EXPECT_NE(registryLines.text().find("\"ViewActionRegistry: no handler found for\" \"late\""),
              std::string::npos);
}

TEST_F(WebCoordinatorTest, PagesGetNoPermissionsAndNoWindows) {
    testing::LocalHttpServer server({{"/ask", "<title>Asking</title>"}});
    make();
    coordinator->create(address(server.url("/ask")));
    ASSERT_TRUE(waitForLine(lines, "WebView loaded: http"));
    std::optional<std::string> opened;
    coordinator->page()->evaluate("String(window.open('about:blank'))",
                                  [&](const QVariant& value, const std::optional<std::string>&) {
                                      opened = value.toString().toStdString();
                                  });
    ASSERT_TRUE(zuv::testing::waitUntil([&] { return opened.has_value(); }));
    EXPECT_EQ(*opened, "null");

    coordinator->page()->evaluate(
        "Notification.requestPermission().then(p => document.title = 'notify:' + p)",
        [](const QVariant&, const std::optional<std::string>&) {});
    ASSERT_TRUE(zuv::testing::waitUntil([&] { return title().starts_with("notify:"); })) << title();
    EXPECT_EQ(title(), "notify:denied");
}

}  // namespace
}  // namespace zuv::ui
