// Click, hover, drop, tooltip and context menu on a live host: each reports
// under its node's id, and only when its flag is present and true.

#include <gtest/gtest.h>

#include "platform/dispatch/ManualMainQueue.h"
#include "ui/UiTestSupport.h"

#include "kit/host/ViewHost.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>
#include <QUrl>

namespace zuv::ui {
namespace {

using testing::Events;

class InteractionHandlers : public ::testing::Test {
  protected:
    InteractionHandlers() {
        host.resize(300, 200);
        platform::MainQueue::install(&queue);
    }
    ~InteractionHandlers() override { platform::MainQueue::install(nullptr); }

    // An area "a" filling the host, with `props` and the node fields in `extra`.
    void show(const std::string& props, const std::string& extra = "") {
        host.render(testing::render(R"({"id":"root","type":"HStack","children":[
                {"id":"a","type":"LinearGradient","props":)" +
                                        props + extra + R"(}]})",
                                    events));
    }
    QPointF inside() const { return host.frameOf("a").value_or(QRectF()).center(); }

    platform::ManualMainQueue queue;
    kit::ViewHost host;
    Events events;
};

TEST_F(InteractionHandlers, FlagsActOnlyWhenTrue) {
    for (const std::string props : {"{}", R"({"onClick":false,"onHover":false,"onDrop":false})"}) {
        show(props);
        host.click(inside());
        host.hover(inside());
        host.leave();
        QMimeData text;
        text.setText("t");
        host.drop(inside(), text);
    }
    queue.runPending();
    EXPECT_EQ(events, Events{});
}

TEST_F(InteractionHandlers, HoverAndClickReportUnderTheSameId) {
    show(R"({"onClick":true,"onHover":true})");
    host.hover(inside());
    host.click(inside());
    host.leave();
    EXPECT_EQ(events, (Events{"a hover:true", "a click", "a hover:false"}));
}

struct DropCase {
    const char* name;
    std::function<void(QMimeData&)> fill;
    Events expected;
};

const DropCase kDrops[] = {
    {"TwoFilesAsPathsOnOneLineEach",
     [](QMimeData& d) {
         d.setUrls({QUrl::fromLocalFile("/tmp/a b"), QUrl::fromLocalFile("/tmp/c")});
     },
     {"a drop:/tmp/a b\n/tmp/c"}},
    {"AWebLinkAsItsAbsoluteAddress",
     [](QMimeData& d) { d.setUrls({QUrl("https://example.com/x?y=1")}); },
     {"a drop:https://example.com/x?y=1"}},
    {"TextUnchangedWithItsLineFeeds",
     [](QMimeData& d) { d.setText("one\ntwo"); },
     {"a drop:one\ntwo"}},
    {"AFileWithTextGivesOnlyThePath",
     [](QMimeData& d) {
         d.setUrls({QUrl::fromLocalFile("/tmp/f")});
         d.setText("ignored");
     },
     {"a drop:/tmp/f"}},
    {"NothingReadableSendsNothing",
     [](QMimeData& d) { d.setData("application/x-other", "z"); },
     {}},
};

class Drops : public InteractionHandlers, public ::testing::WithParamInterface<DropCase> {};

// The drop is accepted at once; its event follows from the main queue.
TEST_P(Drops, ReportTheDroppedItemsFromTheMainQueue) {
    show(R"({"onDrop":true})");
    QMimeData data;
    GetParam().fill(data);
    host.drop(inside(), data);
    EXPECT_EQ(events, Events{});
    queue.runPending();
    EXPECT_EQ(events, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Drops, ::testing::ValuesIn(kDrops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InteractionHandlers, ADropIsReportedAfterWhatWasQueuedBeforeItEvenOnceTheViewIsGone) {
    show(R"({"onDrop":true})");
    queue.post([this] { events.push_back("queued before"); });
    QMimeData data;
    data.setText("t");
    host.drop(inside(), data);
    host.render(testing::render(R"({"id":"root","type":"VStack"})", events));
    queue.runPending();
    EXPECT_EQ(events, (Events{"queued before", "a drop:t"}));
}

TEST_F(InteractionHandlers, TheTooltipIsShownVerbatim) {
    host.show();
    show(R"({"tooltip":"Help me"})");
    const QPoint at = inside().toPoint();
    QHelpEvent help(QEvent::ToolTip, at, host.mapToGlobal(at));
    QApplication::sendEvent(&host, &help);
    EXPECT_EQ(QToolTip::text(), "Help me");
}

TEST_F(InteractionHandlers, AContextMenuShowsOneEntryPerItemNode) {
    const auto menusBefore = host.findChildren<QMenu*>().size();
    show("{}", R"(,"contextMenuViews":[])");
    host.contextClick(inside());
    EXPECT_EQ(host.findChildren<QMenu*>().size(), menusBefore);
    show("{}",
         R"(,"contextMenuViews":[{"id":"m1","type":"Stepper"},{"id":"m2","type":"Divider"}])");
    host.contextClick(inside());
    const auto menus = host.findChildren<QMenu*>();
    ASSERT_GT(menus.size(), menusBefore);
    QMenu* menu = menus.back();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), "Stepper: Not implemented");
    EXPECT_TRUE(menu->actions()[1]->isSeparator());
    menu->close();
}

}  // namespace
}  // namespace zuv::ui
