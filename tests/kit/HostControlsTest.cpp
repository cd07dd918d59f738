// Painted controls report through the callback they were built with: once per
// real change, never when created or re-rendered, never while disabled.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>
#include <cmath>
#include <limits>
#include <sstream>

#include "kit/Views.h"
#include "kit/host/ViewHost.h"
#include "kit/layout/ControlGeometry.h"

namespace zuv::kit {
namespace {

using Events = std::vector<std::string>;

std::string number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

QRectF frameOfControl(const ViewHost& host) {
    return host.frameOf("c").value_or(QRectF());
}

void clickAt(ViewHost& host, double fx, double fy) {
    const QRectF f = frameOfControl(host);
    host.click(QPointF(f.x() + f.width() * fx, f.y() + f.height() * fy));
}

EnvironmentPatch pickerStyle(PickerStyle style) {
    EnvironmentPatch patch;
    patch.controls.picker = style;
    return patch;
}

View pickerOf(Events& events, bool first, PickerStyle style) {
    PickerContent content;
    content.label = "Pick";
    content.selection = first ? "a" : "b";
    content.options = {{"a", "Ay"}, {"b", "Bee"}};
    content.onChange = [&events](const std::string& v) { events.push_back("change:" + v); };
    return picker(content).environment(pickerStyle(style));
}

// Clicks the row or segment of the second option.
void chooseSecond(ViewHost& host) {
    const LiveNode* node = host.findNode("c");
    while (node && node->kind != ViewKind::Picker) node = node->children.front().get();
    if (!node || !node->placed) return;
    const PlacedView& placed = *node->placed;
    const auto geometry = pickerGeometry(placed.data().as<PickerContent>(), *placed.environment,
                                         placed.frame.topLeft());
    host.click(geometry.optionRects.at(1).center());
}

void chooseSecondFromMenu(ViewHost& host) {
    clickAt(host, 0.9, 0.5);
    for (QMenu* menu : host.findChildren<QMenu*>()) {
        if (menu->isHidden()) continue;
        menu->actions().at(1)->trigger();
        menu->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct ControlCase {
    const char* name;
    // `first`: the seed of the first render; otherwise another seed.
    std::function<View(Events&, bool first)> make;
    std::function<void(ViewHost&)> act;
    Events afterFirstAct;
    Events afterSecondAct;  // the re-render in between left the value alone
};

const ControlCase kCases[] = {
    {"Toggle",
     [](Events& e, bool first) {
         return toggle(text("Wi-Fi"), {first, [&e](bool on) {
                                           e.push_back(on ? "change:true" : "change:false");
                                       }});
     },
     [](ViewHost& h) { clickAt(h, 0.5, 0.5); },
     {"change:false"},
     {"change:true"}},
    {"DisclosureGroup",
     [](Events& e, bool first) {
         return disclosureGroup(
             text("More"), {text("inside")},
             {!first, [&e](bool open) { e.push_back(open ? "expand:true" : "expand:false"); }});
     },
     [](ViewHost& h) {
         const QRectF f = frameOfControl(h);
         h.click(f.topLeft() + QPointF(6, 6));
     },
     {"expand:true"},
     {"expand:false"}},
    {"SteppedSlider",
     [](Events& e, bool first) {
         return slider({first ? 50.0 : 20.0, 0, 100, 10,
                        [&e](double v) { e.push_back("change:" + number(v)); }});
     },
     [](ViewHost& h) { clickAt(h, 0.999, 0.5); },
     {"change:100"},
     {}},
    {"SegmentedPicker",
     [](Events& e, bool first) { return pickerOf(e, first, PickerStyle::Segmented); },
     chooseSecond,
     {"change:b"},
     {}},
    {"RadioGroupPicker",
     [](Events& e, bool first) { return pickerOf(e, first, PickerStyle::RadioGroup); },
     chooseSecond,
     {"change:b"},
     {}},
    {"MenuPicker",
     [](Events& e, bool first) { return pickerOf(e, first, PickerStyle::Menu); },
     chooseSecondFromMenu,
     {"change:b"},
     {}},
    {"Button",
     [](Events& e, bool) {
         return button(text("Go"), {ButtonRole::None, [&e] { e.push_back("tap"); }});
     },
     [](ViewHost& h) { clickAt(h, 0.5, 0.5); },
     {"tap"},
     {"tap"}},
    {"TapOnTransparentCorner",
     [](Events& e, bool) {
         return shape(Shape::circle(), Color::rgb(0, 0, 1)).frame(100, 100).onTap([&e] {
             e.push_back("click");
         });
     },
     [](ViewHost& h) { clickAt(h, 0.02, 0.02); },
     {"click"},
     {"click"}},
};

class HostControls : public ::testing::TestWithParam<ControlCase> {
  protected:
    HostControls() { host.resize(400, 300); }
    void show(const View& control) { host.render(vstack({control.withId("c")})); }

    ViewHost host;
    Events events;
};

TEST_P(HostControls, ReportOncePerRealChangeNeverAtCreationNorWhenDisabled) {
    const ControlCase& c = GetParam();
    show(c.make(events, true));
    EXPECT_EQ(events, Events{});
    c.act(host);
    EXPECT_EQ(events, c.afterFirstAct);

    events.clear();
    show(c.make(events, false));
    EXPECT_EQ(events, Events{});
    c.act(host);
    EXPECT_EQ(events, c.afterSecondAct);

    events.clear();
    EnvironmentPatch disabled;
    disabled.disable = true;
    show(c.make(events, true).environment(disabled));
    c.act(host);
    EXPECT_EQ(events, Events{});
}

INSTANTIATE_TEST_SUITE_P(Controls, HostControls, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostSlider, DraggingReportsEachValueItLandsOnOnce) {
    std::vector<double> reported;
    ViewHost host;
    host.resize(300, 100);
    host.render(vstack({slider({0, 0, 100, 25, [&](double v) { reported.push_back(v); }})
                            .frame(216, 20)
                            .withId("c")}));
    const QRectF f = frameOfControl(host);
    host.drag({f.left() + 8, f.center().y()}, {f.right(), f.center().y()}, 40);
    EXPECT_EQ(reported, (std::vector<double>{25, 50, 75, 100}));
}

struct HostileSlider {
    double minimum, maximum, value;
    std::optional<double> step;
};

class HostSliders : public ::testing::TestWithParam<HostileSlider> {};

TEST_P(HostSliders, StayUsableWithHostileBoundsAndSteps) {
    const HostileSlider& s = GetParam();
    std::vector<double> reported;
    // Made directly, past the maker's own clean-up, as a careless builder might.
    const View hostile =
        makeView(ViewKind::Slider, SliderContent{s.value, s.minimum, s.maximum, s.step,
                                                 [&](double v) { reported.push_back(v); }});
    ViewHost host;
    host.resize(300, 100);
    host.render(vstack({hostile.withId("c")}));
    for (const double fx : {0.0, 0.3, 0.5, 0.999, 0.001}) clickAt(host, fx, 0.5);
    (void)host.grabImage();
    const double low = std::isfinite(s.minimum) ? s.minimum : 0;
    for (const double v : reported) {
        EXPECT_TRUE(std::isfinite(v)) << v;
        EXPECT_GE(v, low);
    }
    for (std::size_t i = 1; i < reported.size(); ++i) EXPECT_NE(reported[i], reported[i - 1]);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Hostile, HostSliders,
    ::testing::Values(HostileSlider{0, 1, 0.5, 0.0}, HostileSlider{0, 1, 0.5, -0.25},
                      HostileSlider{0, 1, 0.5, kNaN}, HostileSlider{0, 1, 0.5, kInf},
                      HostileSlider{kNaN, kInf, kNaN, 0.5},
                      HostileSlider{-kInf, kInf, 0, std::nullopt}, HostileSlider{5, 1, 3, 1.0},
                      HostileSlider{-1e308, 1e308, 0, 1e307}, HostileSlider{0, 1, 0.5, 5.0}));

}  // namespace
}  // namespace zuv::kit
