// The container builders as descriptions: each case is a node and the dump
// lines its view must hold (or must not).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/UiTestSupport.h"

namespace zuv::ui {
namespace {

struct ContainerCase {
    const char* name;
    const char* json;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

const ContainerCase kCases[] = {
    {"FormWithoutStyleTakesColumns",
     R"({"id":"f","type":"Form","children":[{"id":"a","type":"Divider"}]})",
     {"styles={form=columns}", "Form", "Divider #a"},
     {}},
    {"FormGroupedInCapitals",
     R"({"id":"f","type":"Form","props":{"formStyle":"Grouped"}})",
     {"styles={form=grouped}"},
     {}},
    {"FormOfAnotherStyleSetsNone",
     R"({"id":"f","type":"Form","props":{"formStyle":"sidebar"}})",
     {"Form #f"},
     {"Environment", "styles="}},
    {"GroupHoldsItsChildren",
     R"({"id":"g","type":"Group","children":[{"id":"a","type":"Divider"},{"id":"b","type":"Spacer"}]})",
     {"Group #g", "Divider #a", "Spacer #b"},
     {}},
    {"GroupWithoutChildren", R"({"id":"g","type":"Group"})", {"Group #g"}, {"Divider"}},
    {"ScrollViewHorizontalInCapitals",
     R"({"id":"s","type":"ScrollView","props":{"axes":"HORIZONTAL"},"children":[{"id":"a","type":"Divider"}]})",
     {"axes=horizontal", "HStack"},
     {"VStack"}},
    {"ScrollViewBothStacksVertically",
     R"({"id":"s","type":"ScrollView","props":{"axes":"both"},"children":[{"id":"a","type":"Divider"}]})",
     {"axes=both", "VStack"},
     {"HStack"}},
    {"ScrollViewOtherWordScrollsVerticallyWithoutIndicators",
     R"({"id":"s","type":"ScrollView","props":{"axes":"diagonal","showsIndicators":false}})",
     {"axes=vertical", "hiddenIndicators"},
     {}},
    {"SectionWithHeaderAndFooter",
     R"({"id":"s","type":"Section","props":{"header":"Top **x**","footer":"End"}})",
     {"[header]", "\"Top **x**\"", "[footer]", "\"End\""},
     {}},
    {"SectionWithNeither", R"({"id":"s","type":"Section"})", {"Section #s"}, {"Header", "Footer"}},
    {"NavigationLinkChildrenAreTheDestination",
     R"({"id":"l","type":"NavigationLink","props":{"label":"Go","destination":"unused"},
        "children":[{"id":"a","type":"Divider"},{"id":"b","type":"Spacer"}]})",
     {"[label] Text \"Go\"", "[destination] VStack", "Divider #a", "Spacer #b"},
     {"unused"}},
    {"NavigationLinkWithoutAnything",
     R"({"id":"l","type":"NavigationLink"})",
     {"[label] Text \"\"", "[destination] Text \"\""},
     {}},
    {"ListWithoutChildren", R"({"id":"l","type":"List"})", {"List #l"}, {}},
};

class ContainerBuilders : public ::testing::TestWithParam<ContainerCase> {};

TEST_P(ContainerBuilders, BuildTheirContainer) {
    const ContainerCase& c = GetParam();
    testing::Events events;
    const std::string dump = testing::render(c.json, events).dump();
    for (const auto& line : c.present)
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
    for (const auto& line : c.absent)
        EXPECT_EQ(dump.find(line), std::string::npos) << line << "\n" << dump;
    EXPECT_TRUE(events.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ContainerBuilders, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::ui
