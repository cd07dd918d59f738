// "Label" nodes: a title and an icon from the first two children, or from
// the title text and a system symbol ("questionmark" when none is named).

#include <gtest/gtest.h>

#include "ui/UiTestSupport.h"
#include "ui/builders/text/FindView.h"

namespace zuv::ui {
namespace {

using kit::ViewKind;

struct LabelCase {
    const char* node;
    ViewKind iconKind;
    const char* iconText;  // the symbol's name, or the icon child's id
    ViewKind titleKind;
    const char* titleText;  // the title's text, or the title child's id
};

const LabelCase kCases[] = {
    {R"({"id":"l","type":"Label"})", ViewKind::Image, "questionmark", ViewKind::Text, ""},
    {R"({"id":"l","type":"Label","props":{"label":"Mail","icon":"envelope"}})", ViewKind::Image,
     "envelope", ViewKind::Text, "Mail"},
    {R"({"id":"l","type":"Label","props":{"icon":""}})", ViewKind::Image, "", ViewKind::Text, ""},
    {R"({"id":"l","type":"Label","props":{"label":"x"},"children":[]})", ViewKind::Image,
     "questionmark", ViewKind::Text, "x"},
    {R"({"id":"l","type":"Label","props":{"label":"x","icon":"star"},
        "children":[{"id":"t","type":"Divider"}]})",
     ViewKind::Empty, "", ViewKind::Divider, "t"},
    {R"({"id":"l","type":"Label","children":[{"id":"t","type":"Divider"},
        {"id":"i","type":"Spacer"},{"id":"z","type":"Divider"}]})",
     ViewKind::Spacer, "i", ViewKind::Divider, "t"},
};

std::string textOf(const kit::View& view) {
    switch (view.kind()) {
        case ViewKind::Image:
            return view.data().as<kit::ImageContent>().symbolName;
        case ViewKind::Text:
            return view.data().as<kit::TextContent>().runs.at(0).text;
        default:
            return view.id();
    }
}

TEST(LabelBuilder, TitleAndIconFromChildrenOrProperties) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.node);
        testing::Events events;
        const kit::View view = testing::render(c.node, events);
        ASSERT_EQ(view.kind(), ViewKind::Label);
        const auto& parts = view.data().children;
        ASSERT_EQ(parts.size(), 2u);  // icon, then title; never a third child
        EXPECT_EQ(parts[0].kind(), c.iconKind);
        EXPECT_EQ(parts[1].kind(), c.titleKind);
        EXPECT_EQ(textOf(parts[0]), c.iconText);
        EXPECT_EQ(textOf(parts[1]), c.titleText);
    }
}

}  // namespace
}  // namespace zuv::ui
