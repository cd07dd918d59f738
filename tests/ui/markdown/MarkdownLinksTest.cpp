// A click on a link in markdown opens its address the way a "Link" node does
// (caught here by URL handlers): local files and addresses without a scheme
// are refused, text around the link takes no click, nothing reaches the driver.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "ui/UiTestSupport.h"
#include "ui/UrlCatcher.h"
#include "ui/builders/images/ImageTestSupport.h"

#include "kit/host/ViewHost.h"

namespace zuv::ui {
namespace {

using testing::UrlCatcher;

// The first placed view, depth first, that `wanted` accepts.
const kit::PlacedView* firstPlaced(const kit::PlacedView& placed,
                                   const std::function<bool(const kit::PlacedView&)>& wanted) {
    if (wanted(placed)) return &placed;
    for (const kit::PlacedView& child : placed.children) {
        if (const kit::PlacedView* found = firstPlaced(child, wanted)) return found;
    }
    return nullptr;
}

// The placed text whose runs link to `address`.
const kit::PlacedView* textLinkingTo(const kit::PlacedView& root, const std::string& address) {
    return firstPlaced(root, [&address](const kit::PlacedView& placed) {
        if (placed.kind() != kit::ViewKind::Text) return false;
        const auto& runs = placed.data().as<kit::TextContent>().runs;
        return std::any_of(runs.begin(), runs.end(),
                           [&address](const kit::TextRun& run) { return run.link == address; });
    });
}

class MarkdownLinks : public ::testing::Test {
  protected:
    MarkdownLinks() { host.resize(400, 200); }

    void show(const std::string& content) {
        host.render(testing::render(
            nlohmann::json{{"id", "md"}, {"type", "Markdown"}, {"props", {{"content", content}}}}
                .dump(),
            events));
    }

    // A point on the first letters of the text that links to `address`.
    QPointF onLink(const std::string& address) {
        const kit::PlacedView* text = textLinkingTo(host.placedRoot(), address);
        EXPECT_NE(text, nullptr) << address;
        return text ? text->frame.topLeft() + QPointF(3, 6) : QPointF(-1, -1);
    }

    UrlCatcher catcher{"https", "http", "mailto", "file"};
    kit::ViewHost host;
    testing::Events events;
};

TEST_F(MarkdownLinks, AClickOnALinkOpensItsAddress) {
    struct Case {
        std::string content;
        std::string address;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"[Site](https://example.org/a?b=c) and more",
         "https://example.org/a?b=c",
         {"https://example.org/a?b=c"}},
        {"[Ann](mailto:ann@example.org) wrote this.",
         "mailto:ann@example.org",
         {"mailto:ann@example.org"}},
        {"https://example.org/auto is linked by itself",
         "https://example.org/auto",
         {"https://example.org/auto"}},
        {"| Where |\n|---|\n| [Cell](https://example.org/cell) |",
         "https://example.org/cell",
         {"https://example.org/cell"}},
        // Local files and addresses without a scheme are never handed on.
        {"[Run](file:///usr/bin/true)", "file:///usr/bin/true", {}},
        {"[Page](other/page.html)", "other/page.html", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        catcher.opened.clear();
        show(c.content);
        host.click(onLink(c.address));
        EXPECT_EQ(catcher.opened, c.opened);
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(MarkdownLinks, TextBesideALinkOpensNothing) {
    show("[Site](https://example.org/a) followed by a long run of plain words");
    const kit::PlacedView* text = textLinkingTo(host.placedRoot(), "https://example.org/a");
    ASSERT_NE(text, nullptr);
    host.click(QPointF(text->frame.right() - 4, text->frame.top() + 6));
    EXPECT_TRUE(catcher.opened.empty());
    host.click(onLink("https://example.org/a"));
    EXPECT_EQ(catcher.opened, std::vector<std::string>{"https://example.org/a"});
}

TEST_F(MarkdownLinks, ALinkedPictureOpensItsLink) {
    const std::string picture =
        "data:image/png;base64," + testing::pngBytes(20, 20, Qt::red).toBase64().toStdString();
    show("[![Badge](" + picture + ")](https://example.org/badge)");
    const kit::PlacedView* image = firstPlaced(host.placedRoot(), [](const auto& placed) {
        return placed.kind() == kit::ViewKind::Image;
    });
    ASSERT_NE(image, nullptr);
    host.click(image->frame.center());
    EXPECT_EQ(catcher.opened, std::vector<std::string>{"https://example.org/badge"});
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace zuv::ui
