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
// under the last row.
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
    platform::views::ViewHost host;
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
    EXPECT_EQ(rows->data().as<platform::views::TableRowsContent>().selected, GetParam().selected);
    EXPECT_EQ(events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Cases, TableSelection, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::ui
