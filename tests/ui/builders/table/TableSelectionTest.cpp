// A table's selection in a live host, as sequences of renders and clicks:
// what the user chooses is reported, what the driver sets is taken quietly,
// and the choice is kept across renders until rows go away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/builders/table/TableSupport.h"

namespace zuv::ui {
namespace {

using testing::Events;
using testing::TableTree;

// "render:<rows>[|<extra props>]" renders, "click:<row>" clicks a row,
// "ctrl:<row>" and "shift:<row>" click with the modifier, "below" clicks
// under the last row; "key:up" and "key:down" press an arrow key,
// "shiftkey:…" with Shift.
struct SelectionCase {
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::size_t> selected;
    Events events;
};

const SelectionCase kCases[] = {
    {"TwoRowsChosenByTheUser",
     {"render:a,b,c", "click:0", "ctrl:2"},
     {0, 2},
     {"t selection:a", "t selection:a,c"}},
    {"DeselectingAll",
     {"render:a,b,c", "click:0", "ctrl:2", "ctrl:0", "ctrl:2"},
     {},
     {"t selection:a", "t selection:a,c", "t selection:c", "t selection:"}},
    {"ShiftExtendsFromTheLastClick",
     {"render:a,b,c,d", "click:1", "shift:3"},
     {1, 2, 3},
     {"t selection:b", "t selection:b,c,d"}},
    {"AClickOnTheChosenRowReportsNothing",
     {"render:a,b", "click:1", "click:1"},
     {1},
     {"t selection:b"}},
    {"AClickBelowTheRowsClears",
     {"render:a,b", "click:1", "below"},
     {},
     {"t selection:b", "t selection:"}},
    {"KeptAcrossARenderWithoutSelection",
     {"render:a,b,c", "click:1", "render:a,b,c"},
     {1},
     {"t selection:b"}},
    {"AnEmptyWantedSelectionClearsQuietly",
     {"render:a,b,c", "click:1", R"(render:a,b,c|,"tableSelection":[])"},
     {},
     {"t selection:b"}},
    {"AWantedSelectionReplacesQuietly",
     {"render:a,b,c", "click:0", R"(render:a,b,c|,"tableSelection":["c","b","zz"])"},
     {1, 2},
     {"t selection:a"}},
    {"ARepeatedIdSelectsEveryRowOfIt",
     {"render:a,a", R"(render:a,a|,"tableSelection":["a"])"},
     {0, 1},
     {}},
    {"TheFirstRenderReportsItsSelection",
     {R"(render:a,b|,"tableSelection":["b"])"},
     {1},
     {"t selection:b"}},
    {"RowsRemovedUnderTheSelectionLeaveItQuietly",
     {"render:a,b,c", "click:0", "ctrl:2", "render:a,b"},
     {0},
     {"t selection:a", "t selection:a,c"}},
    {"AllRowsRemoved", {"render:a,b", "click:1", "render:"}, {}, {"t selection:b"}},
    {"TheSelectionFollowsItsPlaceWhenRowsAreAdded",
     {"render:a,b,c", "click:2", "render:a,b,c,d"},
     {2},
     {"t selection:c"}},
    {"ArrowsMoveTheChoice",
     {"render:a,b,c", "click:0", "key:down", "key:down", "key:up"},
     {1},
     {"t selection:a", "t selection:b", "t selection:c", "t selection:b"}},
    {"ArrowsStopAtTheEnds",
     {"render:a,b", "click:1", "key:down", "click:0", "key:up"},
     {0},
     {"t selection:b", "t selection:a"}},
    {"ShiftArrowsExtendFromTheAnchor",
     {"render:a,b,c,d", "click:1", "shiftkey:down", "shiftkey:down", "shiftkey:up"},
     {1, 2},
     {"t selection:b", "t selection:b,c", "t selection:b,c,d", "t selection:b,c"}},
    {"ShiftArrowsGoOnFromAShiftClick",
     {"render:a,b,c,d", "click:2", "shift:0", "shiftkey:down"},
     {1, 2},
     {"t selection:c", "t selection:a,b,c", "t selection:b,c"}},
    {"APlainArrowAfterAnExtensionChoosesOneRow",
     {"render:a,b,c,d", "click:1", "shift:3", "key:up"},
     {2},
     {"t selection:b", "t selection:b,c,d", "t selection:c"}},
    {"WithNothingChosenUpChoosesTheLastRow",
     {"render:a,b,c", "below", "key:up"},
     {2},
     {"t selection:c"}},
    {"WithNothingChosenDownChoosesTheFirstRow",
     {"render:a,b,c", "below", "shiftkey:down"},
     {0},
     {"t selection:a"}},
    {"KeysBeforeAnyClickGoNowhere", {"render:a,b,c", "key:down"}, {}, {}},
};

class TableSelection : public ::testing::TestWithParam<SelectionCase> {};

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

TEST_P(TableSelection, FollowsTheUserAndTheDriver) {
    Events events;
    kit::ViewHost host;
    host.resize(400, 300);
    for (const auto& step : GetParam().steps) {
        const std::size_t colon = step.find(':');
        const std::string verb = step.substr(0, colon);
        const std::string rest =
            colon == std::string::npos ? std::string() : step.substr(colon + 1);
        if (verb == "render") {
            const std::size_t bar = rest.find('|');
            TableTree tree;
            tree.rows = split(rest.substr(0, bar));
            if (bar != std::string::npos) tree.extra = rest.substr(bar + 1);
            host.render(testing::render(tree.json(), events));
            continue;
        }
        if (verb == "key" || verb == "shiftkey") {
            testing::pressKey(host, rest == "up" ? Qt::Key_Up : Qt::Key_Down,
                              verb == "key" ? Qt::NoModifier : Qt::ShiftModifier);
            continue;
        }
        const auto* rows = testing::tableRowsOf(host);
        ASSERT_NE(rows, nullptr);
        const double row = verb == "below" ? 5 : std::stod(rest);
        // Under the header row.
        const QPointF at(rows->frame.center().x(), rows->frame.y() + 28 + 28 * row + 14);
        const Qt::KeyboardModifiers modifiers = verb == "ctrl"    ? Qt::ControlModifier
                                                : verb == "shift" ? Qt::ShiftModifier
                                                                  : Qt::NoModifier;
        host.click(at, modifiers);
    }
    const auto* rows = testing::tableRowsOf(host);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->data().as<kit::TableRowsContent>().selected, GetParam().selected);
    EXPECT_EQ(events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Cases, TableSelection, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableKeys, ArrowsScrollTheChosenRowIntoSight) {
    Events events;
    kit::ViewHost host;
    host.resize(400, 200);
    TableTree tree;
    for (int i = 0; i < 40; ++i) tree.rows.push_back("r" + std::to_string(i));
    host.render(testing::render(tree.json(), events));
    const auto* rows = testing::tableRowsOf(host);
    ASSERT_NE(rows, nullptr);
    host.click(QPointF(rows->frame.center().x(), rows->frame.y() + 28 + 14));
    for (int i = 0; i < 20; ++i) testing::pressKey(host, Qt::Key_Down);
    EXPECT_EQ(events.back(), "t selection:r20");
    // Row 20's cells are built and lie under the header, within the table.
    const QRectF cell = host.frameOf("c40").value_or(QRectF());
    rows = testing::tableRowsOf(host);
    const QRectF shown = cell.translated(-rows->contentOffset);
    EXPECT_GE(shown.top(), rows->frame.y() + 28 - 0.5);
    EXPECT_LE(shown.bottom(), rows->frame.bottom() + 0.5);
    for (int i = 0; i < 20; ++i) testing::pressKey(host, Qt::Key_Up);
    EXPECT_EQ(events.back(), "t selection:r0");
    EXPECT_NEAR(testing::tableRowsOf(host)->contentOffset.y(), 0, 0.01);
}

}  // namespace
}  // namespace zuv::ui
