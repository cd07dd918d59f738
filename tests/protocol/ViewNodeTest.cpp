#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/ViewNode.h"
#include "support/MsgpackBuilder.h"
#include "support/ViewTreeFrames.h"

namespace zuv {
namespace {

using testing::Mp;
using testing::readAs;
using view::ViewType;

std::optional<ViewNode> tryRead(const Mp& value) {
    try {
        return readAs<ViewNode>(value);
    } catch (const wire::ReadError&) {
        return std::nullopt;
    }
}

std::string refusal(const Mp& value) {
    try {
        readAs<ViewNode>(value);
    } catch (const wire::ReadError& error) {
        return error.what();
    }
    return "";
}

ViewNode node(std::string id, ViewType type = ViewType::text) {
    ViewNode n;
    n.id = std::move(id);
    n.type = type;
    return n;
}

ViewNode::NodeList listOf(std::vector<ViewNode> nodes) {
    ViewNode::NodeList list;
    for (auto& n : nodes) list.emplace_back(std::move(n));
    return list;
}

Mp textNode(const char* id) {
    return Mp::map({{"id", id}, {"type", "Text"}});
}

TEST(ViewNodeTest, ViewTypeTableHoldsTheSixtyOneNamesExactly) {
    const std::vector<std::string> names = {"VStack",
                                            "HStack",
                                            "ZStack",
                                            "Spacer",
                                            "Divider",
                                            "Grid",
                                            "GridRow",
                                            "LazyVGrid",
                                            "LazyHGrid",
                                            "Text",
                                            "TextField",
                                            "SecureField",
                                            "TextEditor",
                                            "Button",
                                            "Toggle",
                                            "Slider",
                                            "Picker",
                                            "DatePicker",
                                            "Stepper",
                                            "ColorPicker",
                                            "Gauge",
                                            "ShareLink",
                                            "ProgressView",
                                            "Label",
                                            "Link",
                                            "Image",
                                            "Video",
                                            "Markdown",
                                            "Table",
                                            "Shape",
                                            "Rectangle",
                                            "RoundedRectangle",
                                            "Circle",
                                            "Ellipse",
                                            "Capsule",
                                            "LinearGradient",
                                            "RadialGradient",
                                            "AngularGradient",
                                            "EllipticalGradient",
                                            "VisualEffectBlur",
                                            "List",
                                            "ScrollView",
                                            "ForEach",
                                            "Section",
                                            "Group",
                                            "Form",
                                            "NavigationStack",
                                            "NavigationLink",
                                            "DisclosureGroup",
                                            "Chart",
                                            "LineMark",
                                            "BarMark",
                                            "AreaMark",
                                            "PointMark",
                                            "RuleMark",
                                            "RectMark",
                                            "SectorMark",
                                            "Map",
                                            "CameraPreview",
                                            "Canvas",
                                            "WebView"};
    ASSERT_EQ(names.size(), 61u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto read = tryRead(Mp::map({{"id", "a"}, {"type", names[i]}}));
        ASSERT_TRUE(read) << names[i];
        EXPECT_EQ(read->type, ViewType(i)) << names[i];
        EXPECT_EQ(view::nameOf(ViewType(i)), names[i]);
    }
    EXPECT_EQ(view::viewTypeNamed("VStack"), ViewType::vstack);
    EXPECT_EQ(view::viewTypeNamed("LazyVGrid"), ViewType::lazyVGrid);
    EXPECT_EQ(view::viewTypeNamed("WebView"), ViewType::webView);
    for (const Mp& type : {Mp("text"), Mp(" Text"), Mp("vstack"), Mp("Nope"), Mp(""), Mp(5)}) {
        EXPECT_FALSE(tryRead(Mp::map({{"id", "a"}, {"type", type}})));
    }
    EXPECT_EQ(refusal(Mp::map({{"id", "a"}, {"type", "text"}})),
              "\"text\" is not a view type at type");
}

struct Case {
    const char* what;
    Mp input;
    std::optional<ViewNode> expected;  // nothing: the read fails
};

TEST(ViewNodeTest, ReadsTheNodeMap) {
    ViewNode withChildren = node("p", ViewType::vstack);
    withChildren.children = listOf({node("c1"), node("c2")});
    ViewNode emptyChildren = node("p", ViewType::vstack);
    emptyChildren.children = ViewNode::NodeList{};
    ViewNode withBackground = node("p");
    withBackground.backgroundViews = listOf({node("bg")});
    ViewNode withOverlay = node("p");
    withOverlay.overlayViews = listOf({node("ov")});
    ViewNode withMenu = node("p");
    withMenu.contextMenuViews = listOf({node("m1"), node("m2")});
    ViewNode slotted = node("p");
    slotted.slot = "label";
    ViewNode animated = node("p");
    animated.animationContext = view::AnimationContext{};
    ViewNode timed = node("p");
    timed.animationContext = view::AnimationContext{"spring", 0.5, std::nullopt, 0.3, 0.8};
    ViewNode labelled = node("p");
    view::Props props;
    props.set<view::Props::Key::label>("x");
    labelled.props = props;
    ViewNode modified = node("p");
    modified.modifiers = std::vector<view::ViewModifier>{{view::ModifierType::opacity, {}}};

    const Case cases[] = {
        {"only id and type", textNode("p"), node("p")},
        {"empty id", Mp::map({{"id", ""}, {"type", "Text"}}), node("")},
        {"props nil", Mp::map({{"id", "p"}, {"type", "Text"}, {"props", nullptr}}), node("p")},
        {"props empty", Mp::map({{"id", "p"}, {"type", "Text"}, {"props", Mp::map({})}}),
         node("p")},
        {"props a text", Mp::map({{"id", "p"}, {"type", "Text"}, {"props", "x"}}), node("p")},
        {"props a list", Mp::map({{"id", "p"}, {"type", "Text"}, {"props", Mp::list({1})}}),
         node("p")},
        {"props with a label",
         Mp::map({{"id", "p"}, {"type", "Text"}, {"props", Mp::map({{"label", "x"}})}}), labelled},
        {"children in order",
         Mp::map({{"id", "p"},
                  {"type", "VStack"},
                  {"children", Mp::list({textNode("c1"), textNode("c2")})}}),
         withChildren},
        {"children empty", Mp::map({{"id", "p"}, {"type", "VStack"}, {"children", Mp::list({})}}),
         emptyChildren},
        {"children a map", Mp::map({{"id", "p"}, {"type", "VStack"}, {"children", Mp::map({})}}),
         emptyChildren},
        {"children with nil",
         Mp::map({{"id", "p"}, {"type", "VStack"}, {"children", Mp::list({nullptr})}}),
         std::nullopt},
        {"child without id",
         Mp::map({{"id", "p"}, {"type", "VStack"}, {"children", Mp::list({Mp::map({})})}}),
         std::nullopt},
        {"background node",
         Mp::map({{"id", "p"}, {"type", "Text"}, {"backgroundView", textNode("bg")}}),
         withBackground},
        {"background as a list",
         Mp::map({{"id", "p"}, {"type", "Text"}, {"backgroundView", Mp::list({textNode("bg")})}}),
         std::nullopt},
        {"plural background key ignored",
         Mp::map({{"id", "p"},
                  {"type", "Text"},
                  {"backgroundViews", Mp::list({textNode("a"), textNode("b")})}}),
         node("p")},
        {"singular background key wins",
         Mp::map({{"id", "p"},
                  {"type", "Text"},
                  {"backgroundViews", Mp::list({textNode("a"), textNode("b")})},
                  {"backgroundView", textNode("bg")}}),
         withBackground},
        {"overlay node", Mp::map({{"id", "p"}, {"type", "Text"}, {"overlayView", textNode("ov")}}),
         withOverlay},
        {"plural overlay key ignored",
         Mp::map({{"id", "p"}, {"type", "Text"}, {"overlayViews", Mp::list({textNode("a")})}}),
         node("p")},
        {"overlay a number", Mp::map({{"id", "p"}, {"type", "Text"}, {"overlayView", 5}}),
         std::nullopt},
        {"context menu",
         Mp::map({{"id", "p"},
                  {"type", "Text"},
                  {"contextMenuViews", Mp::list({textNode("m1"), textNode("m2")})}}),
         withMenu},
        {"slot", Mp::map({{"id", "p"}, {"type", "Text"}, {"slot", "label"}}), slotted},
        {"slot an integer", Mp::map({{"id", "p"}, {"type", "Text"}, {"slot", 1}}), std::nullopt},
        {"animation context empty",
         Mp::map({{"id", "p"}, {"type", "Text"}, {"animationContext", Mp::map({})}}), animated},
        {"animation context a text",
         Mp::map({{"id", "p"}, {"type", "Text"}, {"animationContext", "x"}}), animated},
        {"animation context fields",
         Mp::map({{"id", "p"},
                  {"type", "Text"},
                  {"animationContext", Mp::map({{"animationType", "spring"},
                                                {"animationDuration", 0.5},
                                                {"springResponse", 0.3},
                                                {"springDamping", 0.8}})}}),
         timed},
        {"animation duration an integer",
         Mp::map({{"id", "p"},
                  {"type", "Text"},
                  {"animationContext", Mp::map({{"animationDuration", 1}})}}),
         std::nullopt},
        {"animation duration a float 32",
         Mp::map({{"id", "p"},
                  {"type", "Text"},
                  {"animationContext", Mp::map({{"animationDuration", Mp::float32(0.5f)}})}}),
         std::nullopt},
        {"animation type an integer",
         Mp::map({{"id", "p"},
                  {"type", "Text"},
                  {"animationContext", Mp::map({{"animationType", 1}})}}),
         std::nullopt},
        {"modifiers",
         Mp::map(
             {{"id", "p"},
              {"type", "Text"},
              {"modifiers", Mp::list({Mp::map({{"type", "opacity"}, {"args", Mp::map({})}})})}}),
         modified},
        {"modifier outside the table",
         Mp::map({{"id", "p"},
                  {"type", "Text"},
                  {"modifiers", Mp::list({Mp::map({{"type", "glow"}, {"args", Mp::map({})}})})}}),
         std::nullopt},
        {"undeclared key", Mp::map({{"id", "p"}, {"type", "Text"}, {"extra", Mp::list({})}}),
         node("p")},
        {"id missing", Mp::map({{"type", "Text"}}), std::nullopt},
        {"id nil", Mp::map({{"id", nullptr}, {"type", "Text"}}), std::nullopt},
        {"id an integer", Mp::map({{"id", 1}, {"type", "Text"}}), std::nullopt},
        {"type missing", Mp::map({{"id", "p"}}), std::nullopt},
        {"not a map", Mp("p"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = tryRead(c.input);
        ASSERT_EQ(read.has_value(), c.expected.has_value());
        if (read) {
            EXPECT_EQ(*read, *c.expected);
            EXPECT_TRUE(read->props.has_value()) << "a node always holds a property record";
        }
    }
}

TEST(ViewNodeTest, ReportsTheFirstFailureInReadingOrderWithItsPath) {
    EXPECT_EQ(
        refusal(Mp::map(
            {{"id", "p"},
             {"type", "VStack"},
             {"children", Mp::list({textNode("a"), Mp::map({{"id", "b"},
                                                            {"type", "Text"},
                                                            {"props", Mp::map({{"value", 3}})}})})},
             {"slot", 1}})),
        "Invalid format: 3 at children[1].props.value");
}

TEST(ViewNodeTest, EqualityComparesEveryFieldAndHashUsesTheIdAlone) {
    const std::hash<ViewNode> hash;
    ViewNode plain = node("p", ViewType::vstack);
    ViewNode empty = plain;
    empty.children = ViewNode::NodeList{};
    EXPECT_NE(plain, empty) << "an absent list differs from an empty one";
    EXPECT_EQ(hash(plain), hash(empty));

    ViewNode childA = node("c");
    ViewNode childB = node("c");
    view::Props props;
    props.set<view::Props::Key::content>("b");
    childB.props = props;
    ViewNode parentA = plain;
    parentA.children = listOf({childA});
    ViewNode parentB = plain;
    parentB.children = listOf({childB});
    EXPECT_NE(parentA, parentB) << "a nested child's property counts";
    EXPECT_EQ(hash(parentA), hash(parentB));

    ViewNode otherType = node("p", ViewType::hstack);
    EXPECT_NE(plain, otherType);
    EXPECT_EQ(hash(plain), hash(otherType));
}

TEST(ViewNodeTest, TextsCompareAsCanonicallyEquivalentUnicode) {
    const std::string composed = "caf\xc3\xa9";     // é as one code point
    const std::string decomposed = "cafe\xcc\x81";  // e + combining acute
    const ViewNode a =
        *tryRead(Mp::map({{"id", composed}, {"type", "Text"}, {"slot", decomposed}}));
    const ViewNode b =
        *tryRead(Mp::map({{"id", decomposed}, {"type", "Text"}, {"slot", composed}}));
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<ViewNode>{}(a), std::hash<ViewNode>{}(b));
    EXPECT_TRUE(view::canonicallyEquivalent("K", "\xe2\x84\xaa")) << "Kelvin sign is K";
    EXPECT_FALSE(view::canonicallyEquivalent("cafe", composed));
}

TEST(ViewNodeTest, NaNMakesNodesUnequalEvenToThemselves) {
    const Mp frame = Mp::map({{"id", "p"},
                              {"type", "Text"},
                              {"animationContext", Mp::map({{"animationDelay", std::nan("")}})}});
    const ViewNode a = *tryRead(frame);
    const ViewNode b = *tryRead(frame);
    EXPECT_NE(a, b);
    EXPECT_NE(a, a);
    const ViewNode copy = a;
    EXPECT_NE(copy, a) << "a copy shares the record, yet compares by value";
}

TEST(ViewNodeTest, AnimationContextHashTreatsMinusZeroAsZero) {
    const std::hash<view::AnimationContext> hash;
    view::AnimationContext plus;
    plus.animationDuration = 0.0;
    view::AnimationContext minus;
    minus.animationDuration = -0.0;
    EXPECT_EQ(plus, minus);
    EXPECT_EQ(hash(plus), hash(minus));
    EXPECT_NE(hash(view::AnimationContext{}), hash(plus)) << "absent differs from present";
}

TEST(ViewNodeTest, NestingIsBoundedByTheFrameCap) {
    // Each node level costs a node map and a children list.
    EXPECT_TRUE(tryRead(testing::deepTree(200)));
    EXPECT_EQ(tryRead(testing::deepTree(200))->children->front()->id, "1");
    for (const std::size_t depth : {300u, 10'000u}) {
        SCOPED_TRACE(depth);
        EXPECT_NE(refusal(testing::deepTree(depth)).find("nesting deeper than 512"),
                  std::string::npos);
    }
}

TEST(ViewNodeTest, WriterMirrorsTheReader) {
    const Mp frame = Mp::map({
        {"id", "p"},
        {"type", "VStack"},
        {"props", Mp::map({{"spacing", 4.0}, {"colors", Mp::list({"red"})}})},
        {"children", Mp::list({textNode("a")})},
        {"backgroundView", textNode("bg")},
        {"overlayView", textNode("ov")},
        {"contextMenuViews", Mp::list({textNode("m")})},
        {"slot", "label"},
        {"animationContext", Mp::map({{"animationDuration", 0.2}})},
    });
    const ViewNode read = *tryRead(frame);
    const ViewNode again = *tryRead(Mp::raw(testing::writeAs(read)));
    EXPECT_EQ(again, read);
    ASSERT_TRUE(again.props->colors());
    EXPECT_EQ(*again.props->colors(), std::vector<std::string>{"red"});
}

}  // namespace
}  // namespace zuv
