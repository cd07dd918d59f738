// Columns and rows of lazy grids from the driver's records, the words that
// pin section views, and the cells a grid node holds.

#include <gtest/gtest.h>

#include "ui/UiTestSupport.h"
#include "ui/rendering/DynamicViewGridItems.h"

namespace zuv::ui {
namespace {

using Item = kit::GridItem;
constexpr double kOpen = std::numeric_limits<double>::infinity();

TEST(GridItems, RecordsToItems) {
    EXPECT_EQ(parseGridItems(nullptr), std::vector<Item>{Item::flexible(10, kOpen)});
    const std::vector<ViewNode::GridItemSpec> none;
    EXPECT_TRUE(parseGridItems(&none).empty());

    struct Case {
        ViewNode::GridItemSpec spec;
        Item item;
    };
    Item spaced = Item::flexible(10, kOpen);
    spaced.spacing = 4;
    Item centred = Item::flexible(10, kOpen);
    centred.alignment = kit::Alignment::center();
    Item leading = Item::flexible(10, kOpen);
    leading.alignment =
        kit::Alignment{kit::HorizontalAlignment::Leading, kit::VerticalAlignment::Center};
    const Case cases[] = {
        {{"fixed", {}, {}, {}, {}}, Item::fixed(100)},
        {{"fixed", 40.0, 60.0, {}, {}}, Item::fixed(40)},
        {{"adaptive", {}, {}, {}, {}}, Item::adaptive(80, kOpen)},
        {{"adaptive", 50.0, 120.0, {}, {}}, Item::adaptive(50, 120)},
        {{}, Item::flexible(10, kOpen)},
        {{"Fixed", 40.0, {}, {}, {}}, Item::flexible(40, kOpen)},
        {{"flexible", 20.0, 90.0, {}, {}}, Item::flexible(20, 90)},
        {{{}, {}, {}, 4.0, {}}, spaced},
        {{{}, {}, {}, {}, "LEADING"}, leading},
        {{{}, {}, {}, {}, "sideways"}, centred},
    };
    for (const Case& c : cases) {
        const std::vector<ViewNode::GridItemSpec> specs{c.spec};
        const auto items = parseGridItems(&specs);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items.front(), c.item) << items.front().describe() << " vs " << c.item.describe();
    }
}

TEST(GridItems, PinnedWords) {
    struct Case {
        std::vector<std::string> words;
        bool headers;
        bool footers;
    };
    const Case cases[] = {
        {{"HEADER", "sectionfooters"}, true, true},
        {{"sectionHeaders", "header"}, true, false},
        {{"Footer"}, false, true},
        {{"top", "pinned", ""}, false, false},
    };
    for (const Case& c : cases) {
        const kit::PinnedViews pinned = parsePinnedViews(&c.words);
        EXPECT_EQ(pinned.headers, c.headers);
        EXPECT_EQ(pinned.footers, c.footers);
    }
    EXPECT_EQ(parsePinnedViews(nullptr), kit::PinnedViews{});
}

// The cells as described: the children, or the rows of a lazy grid's source.
std::vector<kit::View> cellsOf(const kit::View& view) {
    const auto* lazy = std::get_if<kit::LazyGridContent>(&view.data().payload);
    if (!lazy || !lazy->source) return view.data().children;
    std::vector<kit::View> cells;
    for (std::size_t i = 0; i < lazy->source->count(); ++i) cells.push_back(lazy->source->row(i));
    return cells;
}

TEST(GridItems, GridCellsAreTheChildrenWithTheirOwnIds) {
    for (const char* type : {"Grid", "GridRow", "LazyVGrid", "LazyHGrid"}) {
        SCOPED_TRACE(type);
        testing::Events events;
        const auto view = [&](const std::string& children) {
            return testing::render(
                std::string(R"({"id":"g","type":")") + type + "\"" + children + "}", events);
        };
        EXPECT_TRUE(cellsOf(view("")).empty());
        EXPECT_TRUE(cellsOf(view(R"(,"children":[])")).empty());
        const auto filled = view(R"(,"children":[
            {"id":"a","type":"Divider","props":{"onClick":true}},{"id":"b","type":"Spacer"}])");
        const auto cells = cellsOf(filled);
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_EQ(cells[1].id(), "b");
        cells[0].data().as<kit::TapWrapper>().onTap();
        EXPECT_EQ(events, testing::Events{"a click"});
    }
}

}  // namespace
}  // namespace zuv::ui
