// "Link" nodes open their address through the desktop (caught here by URL
// handlers); "ShareLink" nodes offer their texts in a menu with "Copy".
// Neither reports to the driver.

#include <gtest/gtest.h>

#include "ui/UrlCatcher.h"
#include "ui/builders/controls/HostedTree.h"
#include "ui/builders/text/FindView.h"

// Qt last: its keyword macros clash with our names.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace zuv::ui {
namespace {

using kit::ViewKind;

using testing::UrlCatcher;

class Links : public testing::HostedTree {};

TEST_F(Links, AClickOpensTheAddressAndReportsNothing) {
    struct Case {
        const char* node;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {R"({"id":"l","type":"Link","props":{"url":"https://example.org/a?b=c","label":"Site"}})",
         {"https://example.org/a?b=c"}},
        {R"({"id":"l","type":"Link","props":{"url":"mailto:ann@example.org"},
            "children":[{"id":"c","type":"Text","props":{"content":"Mail"}}]})",
         {"mailto:ann@example.org"}},
        // Local files and addresses without a scheme are never handed on.
        {R"({"id":"l","type":"Link","props":{"url":"file:///usr/bin/true","label":"x"}})", {}},
        {R"({"id":"l","type":"Link","props":{"url":"example.org","label":"x"}})", {}},
        // Not an address: plain text, nothing to click.
        {R"({"id":"l","type":"Link","props":{"url":"http://exa mple.org","label":"x"}})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        UrlCatcher catcher{"https", "mailto", "file", "http"};
        show(c.node);
        ASSERT_TRUE(host.click("l"));
        EXPECT_EQ(catcher.opened, c.opened);
        EXPECT_TRUE(events.empty());
    }
}

kit::View built(const std::string& json) {
    testing::Events events;
    ::testing::internal::CaptureStdout();
    kit::View view = testing::render(json, events);
    ::testing::internal::GetCapturedStdout();
    return view;
}

// The texts a view shows, in order, and the ids of views that are no text.
std::string shown(const kit::View& view) {
    std::string out;
    for (const auto* text : testing::viewsOfKind(view, ViewKind::Text)) {
        out += (out.empty() ? "" : "|") + text->as<kit::TextContent>().runs.at(0).text;
    }
    return out;
}

TEST(LinkLabels, ChildrenElseLabelElseTheAddressAsSent) {
    struct Case {
        const char* props;
        const char* children;
        bool clickable;
        const char* texts;
    };
    const Case cases[] = {
        {R"({"url":"https://a.example","label":"L"})", "[]", true, "L"},
        {R"({"url":"https://a.example/x%20y"})", "[]", true, "https://a.example/x%20y"},
        {R"({"url":"https://a.example","label":"L"})",
         R"([{"id":"p","type":"Text","props":{"content":"one"}},
            {"id":"q","type":"Text","props":{"content":"two"}}])",
         true, "one|two"},
        {R"({"label":"L"})", "[]", false, "L"},
        {R"({"url":"","label":"L"})", "[]", false, "L"},
        {R"({"url":""})", "[]", false, "Invalid URL"},
        {R"({"url":"a b"})", R"([{"id":"p","type":"Text","props":{"content":"one"}}])", false,
         "Invalid URL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.props) + " " + c.children);
        const kit::View view = built(std::string(R"({"id":"l","type":"Link","props":)") + c.props +
                                     R"(,"children":)" + c.children + "}");
        EXPECT_EQ(!testing::viewsOfKind(view, ViewKind::Button).empty(), c.clickable);
        EXPECT_EQ(shown(view), c.texts);
    }
}

TEST(ShareLinkLabels, FirstChildElseLabelAndIconElseLabelElseTheDefault) {
    struct Case {
        const char* props;
        const char* children;
        const char* texts;
        const char* symbol;  // null: none
    };
    const Case cases[] = {
        {R"({"items":["a"],"label":"L"})",
         R"([{"id":"p","type":"Text","props":{"content":"one"}},
            {"id":"q","type":"Text","props":{"content":"two"}}])",
         "one", nullptr},
        {R"({"items":["a","b"],"label":"L","icon":"star"})", "[]", "L", "star"},
        {R"({"label":"L"})", "[]", "L", nullptr},
        {R"({"icon":"star","subject":"S","message":"M"})", "[]", "Share", "square.and.arrow.up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.props);
        const kit::View view = built(std::string(R"({"id":"s","type":"ShareLink","props":)") +
                                     c.props + R"(,"children":)" + c.children + "}");
        ASSERT_EQ(view.kind(), ViewKind::Button);
        EXPECT_EQ(shown(view), c.texts);
        const auto images = testing::viewsOfKind(view, ViewKind::Image);
        ASSERT_EQ(images.size(), c.symbol ? 1u : 0u);
        if (c.symbol) {
            EXPECT_EQ(images[0]->as<kit::ImageContent>().symbolName, c.symbol);
        }
    }
}

class ShareMenus : public testing::HostedTree {
  public:
    // Clicks the share link and takes the menu it opened.
    QMenu* open(const std::string& node) {
        show(node);
        EXPECT_TRUE(host.click("s"));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr);
        return menu;
    }
};

TEST_F(ShareMenus, CopyPutsTheItemsOnTheClipboardOnePerLine) {
    struct Case {
        const char* items;
        bool enabled;
        const char* copied;
    };
    const Case cases[] = {
        {R"(["one"])", true, "one"},
        {R"(["one","two words"])", true, "one\ntwo words"},
        {R"([])", false, "untouched"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        QGuiApplication::clipboard()->setText("untouched");
        QMenu* menu =
            open(std::string(R"({"id":"s","type":"ShareLink","props":{"items":)") + c.items + "}}");
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        QAction* copy = menu->actions().front();
        EXPECT_EQ(copy->text(), "Copy");
        EXPECT_EQ(copy->isEnabled(), c.enabled);
        if (copy->isEnabled()) copy->trigger();
        menu->close();
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.copied);
        EXPECT_TRUE(events.empty());
    }
}

}  // namespace
}  // namespace zuv::ui
