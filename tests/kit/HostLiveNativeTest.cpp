// Natives with live state in the host: one live half per place, kept across
// renders and handed each newer model; painted through; pointer input in the
// view's own coordinates with a captured drag; hosted widgets placed and
// retired with their node.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "kit/LiveNative.h"
#include "kit/Views.h"
#include "kit/host/ViewHost.h"

namespace zuv::kit {
namespace {

struct Journal {
    int made = 0;
    int gone = 0;
    std::vector<std::string> rendered;
    std::vector<std::string> pointer;
    NativeLink link;
    QPointer<QWidget> widget;
};

class RecordingModel final : public NativeModel {
  public:
    RecordingModel(Journal& journal, std::string name, QColor fill, bool hosted = false)
        : journal_(journal), name_(std::move(name)), fill_(fill), hosted_(hosted) {}

    std::unique_ptr<LiveNative> makeLive(const NativeLink& link) const override;
    std::string describe() const override { return "recording " + name_; }

    Journal& journal_;
    std::string name_;
    QColor fill_;
    bool hosted_;
};

class RecordingLive final : public LiveNative {
  public:
    RecordingLive(Journal& journal, bool hosted) : journal_(journal), hosted_(hosted) {
        ++journal_.made;
    }
    ~RecordingLive() override { ++journal_.gone; }

    void rendered(const NativeModel& latest) override {
        const auto& model = static_cast<const RecordingModel&>(latest);
        fill_ = model.fill_;
        journal_.rendered.push_back(model.name_);
    }
    void paint(QPainter& painter, const QRectF& rect, const Environment&) const override {
        painter.fillRect(rect, fill_);
    }
    QWidget* takeWidget() override {
        if (!hosted_) return nullptr;
        journal_.widget = new QWidget;
        return journal_.widget;
    }
    bool pointer(const NativePointer& event) override {
        static const char* names[] = {"press", "move", "release", "hover", "leave", "wheel"};
        journal_.pointer.push_back(std::string(names[static_cast<int>(event.phase)]) + " " +
                                   std::to_string(int(event.at.x())) + "," +
                                   std::to_string(int(event.at.y())));
        return event.phase != NativePointer::Phase::Hover;
    }

  private:
    Journal& journal_;
    bool hosted_;
    QColor fill_;
};

std::unique_ptr<LiveNative> RecordingModel::makeLive(const NativeLink& link) const {
    journal_.link = link;
    return std::make_unique<RecordingLive>(journal_, hosted_);
}

// The native sits at (50, 40), 100×80, inside a 300×200 page.
View page(Journal& journal, const std::string& name, QColor fill, bool hosted = false) {
    NativeContent content;
    content.idealSize = {100, 80};
    content.model = std::make_shared<RecordingModel>(journal, name, fill, hosted);
    return zstack({native(ViewKind::Canvas, std::move(content))
                       .withId("live")
                       .frame(100, 80)
                       .offset(50, 40)},
                  Alignment::topLeading())
        .frame(300, 200, Alignment::topLeading());
}

class HostLiveNative : public ::testing::Test {
  protected:
    HostLiveNative() { host.resize(300, 200); }
    ViewHost host;
    Journal journal;
};

TEST_F(HostLiveNative, OneLiveHalfPerPlaceHandedEveryModelAndPaintedThrough) {
    host.render(page(journal, "first", Qt::red));
    host.render(page(journal, "second", Qt::blue));
    EXPECT_EQ(journal.made, 1);
    EXPECT_EQ(journal.rendered, (std::vector<std::string>{"first", "second"}));
    const QImage image = host.grabImage();
    EXPECT_EQ(image.pixelColor(100, 80), QColor(Qt::blue));
    EXPECT_NE(image.pixelColor(20, 20), QColor(Qt::blue));

    // Without a model the live half goes; a model again makes a new one.
    host.render(native(ViewKind::Canvas, NativeContent{}).withId("live"));
    EXPECT_EQ(journal.gone, 1);
}

TEST_F(HostLiveNative, PointerInputArrivesInTheViewsOwnCoordinatesAndADragIsCaptured) {
    host.render(page(journal, "first", Qt::red));
    host.hover({60, 50});
    host.hover({200, 190});
    // The drag leaves the view and still reaches it, up to the release.
    host.drag({60, 50}, {260, 50}, 2);
    host.scroll({70, 60}, {0, 12});
    EXPECT_EQ(journal.pointer, (std::vector<std::string>{
                                   "hover 10,10", "leave 150,150", "press 10,10", "move 110,10",
                                   "move 210,10", "release 210,10", "wheel 20,20"}));
}

TEST_F(HostLiveNative, AHostedWidgetIsPlacedOnTheViewAndRetiredWithItsNode) {
    host.show();
    host.render(page(journal, "first", Qt::red, true));
    ASSERT_TRUE(journal.widget);
    EXPECT_EQ(journal.widget->parentWidget(), &host);
    EXPECT_EQ(journal.widget->geometry(), QRect(50, 40, 100, 80));
    EXPECT_TRUE(journal.widget->isVisible());

    host.render(color(Color::rgb(0, 0, 0)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(journal.widget);
    EXPECT_EQ(journal.gone, 1);
}

TEST_F(HostLiveNative, RepaintAndReportReachTheHost) {
    host.render(page(journal, "first", Qt::red));
    ASSERT_TRUE(journal.link.repaint && journal.link.report);
    bool reported = false;
    journal.link.report([&reported] { reported = true; });
    EXPECT_TRUE(reported);
    journal.link.repaint();
}

}  // namespace
}  // namespace zuv::kit
