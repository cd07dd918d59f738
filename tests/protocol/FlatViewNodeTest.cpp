#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "protocol/FlatViewNode.h"
#include "protocol/ViewNode.h"
#include "support/MsgpackBuilder.h"

namespace zuv {
namespace {

using testing::Mp;
using testing::readAs;
using view::ViewType;
using Ids = std::vector<std::string>;

FlatViewNode flat(std::string id, std::optional<Ids> childIds = std::nullopt) {
    FlatViewNode node;
    node.id = std::move(id);
    node.type = ViewType::vstack;
    node.childIds = std::move(childIds);
    return node;
}

ViewNode tree(std::string id, std::vector<ViewNode> children = {}) {
    ViewNode node;
    node.id = std::move(id);
    node.type = ViewType::vstack;
    if (!children.empty()) {
        node.children.emplace();
        for (auto& child : children) node.children->emplace_back(std::move(child));
    }
    return node;
}

std::vector<std::string> childIdsOf(const ViewNode& node) {
    std::vector<std::string> ids;
    if (node.children) {
        for (const auto& child : *node.children) ids.push_back(child->id);
    }
    return ids;
}

struct Rebuilt {
    std::optional<ViewNode> root;
    std::vector<std::string> lines;
};

Rebuilt rebuild(std::vector<FlatViewNode> nodes, std::string_view rootId = "0") {
    Rebuilt out;
    out.root = ViewNode::fromFlatNodes(std::move(nodes), rootId,
                                       [&](const std::string& line) { out.lines.push_back(line); });
    return out;
}

TEST(FlatViewNodeTest, ShuffledListRebuildsIntoTheSameTree) {
    const std::vector<FlatViewNode> nodes = {flat("0", Ids{"0.1", "0.0"}),
                                             flat("0.0", Ids{"0.0.0", "0.0.1"}),
                                             flat("0.1"),
                                             flat("0.0.0"),
                                             flat("0.0.1", Ids{"0.0.1.0"}),
                                             flat("0.0.1.0")};
    const ViewNode expected =
        tree("0", {tree("0.1"), tree("0.0", {tree("0.0.0"), tree("0.0.1", {tree("0.0.1.0")})})});
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        std::vector<FlatViewNode> shuffled = nodes;
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(seed));
        const Rebuilt result = rebuild(shuffled);
        ASSERT_TRUE(result.root);
        EXPECT_EQ(*result.root, expected);
        EXPECT_TRUE(result.lines.empty());
    }
}

TEST(FlatViewNodeTest, RootIsFoundOnlyByItsId) {
    EXPECT_FALSE(rebuild({}).root) << "empty list";
    EXPECT_FALSE(rebuild({flat("1"), flat("0.0")}).root) << "no node with the root id";
    EXPECT_FALSE(rebuild({flat("0")}, "x").root);
    const Rebuilt single = rebuild({flat("0")});
    ASSERT_TRUE(single.root);
    EXPECT_EQ(*single.root, tree("0"));
    EXPECT_FALSE(single.root->children) << "no children: absent, not empty";
}

TEST(FlatViewNodeTest, ReferencesResolveOnlyToNodesBuiltEarlier) {
    const struct {
        const char* what;
        std::vector<FlatViewNode> nodes;
        std::string rootId;
        Ids children;  // of the root
    } cases[] = {
        {"unknown ids skipped", {flat("0", Ids{"0.0", "0.9"}), flat("0.0")}, "0", {"0.0"}},
        {"every id unknown", {flat("0", Ids{"0.9"})}, "0", {}},
        {"empty childIds", {flat("0", Ids{})}, "0", {}},
        {"shallower child dropped", {flat("a.b", Ids{"c"}), flat("c")}, "a.b", {}},
        {"same depth, earlier in the list", {flat("b"), flat("a", Ids{"b"})}, "a", {"b"}},
        {"same depth, later in the list", {flat("a", Ids{"b"}), flat("b")}, "a", {}},
        {"names itself", {flat("a", Ids{"a"})}, "a", {}},
        {"parentId changes nothing",
         [] {
             FlatViewNode child = flat("0.0");
             child.parentId = "elsewhere";
             return std::vector<FlatViewNode>{flat("0", Ids{"0.0"}), child};
         }(),
         "0",
         {"0.0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Rebuilt result = rebuild(c.nodes, c.rootId);
        ASSERT_TRUE(result.root);
        EXPECT_EQ(childIdsOf(*result.root), c.children);
        if (c.children.empty()) {
            EXPECT_FALSE(result.root->children);
        }
    }
}

TEST(FlatViewNodeTest, LaterNodesOfOneIdReplaceEarlierOnes) {
    // Build order: x(first), p1, x(second), p2; all at depth 0.
    FlatViewNode first = flat("x");
    first.slot = "first";
    FlatViewNode second = flat("x");
    second.slot = "second";
    const Rebuilt early =
        rebuild({first, flat("p1", Ids{"x"}), second, flat("p2", Ids{"x"})}, "p1");
    ASSERT_TRUE(early.root);
    EXPECT_EQ(early.root->children->front()->slot, "first");
    const Rebuilt late = rebuild({first, flat("p1", Ids{"x"}), second, flat("p2", Ids{"x"})}, "p2");
    EXPECT_EQ(late.root->children->front()->slot, "second");
    const Rebuilt root = rebuild({first, second}, "x");
    EXPECT_EQ(root.root->slot, "second");
}

TEST(FlatViewNodeTest, BackgroundOverlayAndContextMenuAreNamedById) {
    FlatViewNode root = flat("0");
    root.backgroundId = "0.bg";
    root.overlayId = "0.none";
    root.contextMenuIds = Ids{"0.m1", "0.gone", "0.m2"};
    const Rebuilt result = rebuild({root, flat("0.bg"), flat("0.m1"), flat("0.m2")});
    ASSERT_TRUE(result.root);
    ASSERT_TRUE(result.root->backgroundViews);
    ASSERT_EQ(result.root->backgroundViews->size(), 1u);
    EXPECT_EQ(result.root->backgroundViews->front()->id, "0.bg");
    EXPECT_FALSE(result.root->overlayViews) << "naming no built node leaves it absent";
    ASSERT_TRUE(result.root->contextMenuViews);
    EXPECT_EQ(result.root->contextMenuViews->size(), 2u);
    EXPECT_EQ(result.root->contextMenuViews->back()->id, "0.m2");
}

TEST(FlatViewNodeTest, NodeNamedTwiceIsSharedNotCopied) {
    const Rebuilt result = rebuild({flat("0", Ids{"0.a", "0.b"}), flat("0.a", Ids{"0.a.c"}),
                                    flat("0.b", Ids{"0.a.c"}), flat("0.a.c")});
    ASSERT_TRUE(result.root);
    const auto& a = *result.root->children->at(0);
    const auto& b = *result.root->children->at(1);
    EXPECT_EQ(*a.children->front(), *b.children->front());
    EXPECT_EQ(&*a.children->front(), &*b.children->front());
}

// Each level names the next one twice: the tree doubles per level while the
// list grows by one node.
std::vector<FlatViewNode> diamonds(int levels) {
    std::vector<FlatViewNode> nodes;
    std::string id = "0";
    for (int level = 0; level < levels; ++level) {
        const std::string next = id + ".d";
        nodes.push_back(flat(id, Ids{next, next}));
        id = next;
    }
    nodes.push_back(flat(id));
    return nodes;
}

std::size_t countNodes(const ViewNode& node) {
    std::size_t count = 1;
    if (node.children) {
        for (const auto& child : *node.children) count += countNodes(*child);
    }
    return count;
}

TEST(FlatViewNodeTest, SharedSubtreesStayWithinTheSizeCap) {
    const Rebuilt within = rebuild(diamonds(15));
    ASSERT_TRUE(within.root);
    EXPECT_EQ(countNodes(*within.root), (1u << 16) - 1);

    const Rebuilt crafted = rebuild(diamonds(60));  // 2^61 nodes once expanded
    EXPECT_FALSE(crafted.root);
    ASSERT_EQ(crafted.lines.size(), 1u);
    EXPECT_NE(crafted.lines[0].find("Flat node list refused"), std::string::npos);
    EXPECT_NE(crafted.lines[0].find("1000000 nodes"), std::string::npos);
}

TEST(FlatViewNodeTest, ChainsDeeperThanTheCapAreRefused) {
    auto chain = [](std::size_t length, bool dotted) {
        std::vector<FlatViewNode> nodes;
        nodes.reserve(length);
        for (std::size_t i = 0; i < length; ++i) {
            const std::string id =
                dotted ? std::string(length - 1 - i, '.') + "0" : std::to_string(i);
            const std::string child =
                dotted ? std::string(length - i, '.') + "0" : std::to_string(i - 1);
            nodes.push_back(flat(id, i == 0 && !dotted ? Ids{} : Ids{child}));
        }
        return nodes;
    };
    EXPECT_TRUE(rebuild(chain(kMaxFlatTreeDepth, true), "0").root);
    // Ids of one depth, each naming the one before it: nothing in the frame
    // is deep, only the rebuilt tree would be.
    const Rebuilt flatChain = rebuild(chain(100'000, false), "99999");
    EXPECT_FALSE(flatChain.root);
    ASSERT_EQ(flatChain.lines.size(), 1u);
    EXPECT_NE(flatChain.lines[0].find("256 levels"), std::string::npos);
    EXPECT_FALSE(rebuild(chain(kMaxFlatTreeDepth + 1, true), "0").root);
}

TEST(FlatViewNodeTest, ReaderRequiresThePropsKey) {
    const auto read = [](const Mp& value) -> std::optional<FlatViewNode> {
        try {
            return readAs<FlatViewNode>(value);
        } catch (const wire::ReadError&) {
            return std::nullopt;
        }
    };
    EXPECT_FALSE(read(Mp::map({{"id", "0"}, {"type", "Text"}})));
    for (const Mp& props : {Mp(nullptr), Mp::map({}), Mp("x")}) {
        const auto node = read(Mp::map({{"id", "0"}, {"type", "Text"}, {"props", props}}));
        ASSERT_TRUE(node);
        EXPECT_EQ(*node->props, view::Props{});
    }
    const auto full = read(Mp::map({{"id", "0"},
                                    {"type", "Text"},
                                    {"props", Mp::map({{"content", "hi"}})},
                                    {"childIds", "0.0"},
                                    {"contextMenuIds", Mp::list({"0.m"})},
                                    {"backgroundId", "0.b"},
                                    {"parentId", "p"}}));
    ASSERT_TRUE(full);
    ASSERT_TRUE(full->props->content());
    EXPECT_EQ(*full->props->content(), "hi");
    EXPECT_EQ(full->childIds, Ids{}) << "a non-list reads as an empty list";
    EXPECT_EQ(full->contextMenuIds, Ids{"0.m"});
    const Mp failures[] = {
        Mp::map({{"id", "0"}, {"type", "text"}, {"props", Mp::map({})}}),
        Mp::map({{"id", 0}, {"type", "Text"}, {"props", Mp::map({})}}),
        Mp::map(
            {{"id", "0"}, {"type", "Text"}, {"props", Mp::map({})}, {"childIds", Mp::list({1})}}),
        Mp::map({{"id", "0"}, {"type", "Text"}, {"props", Mp::map({})}, {"overlayId", 1}}),
        Mp::map({{"id", "0"}, {"type", "Text"}, {"props", Mp::map({{"value", 1}})}}),
    };
    for (const Mp& failure : failures) EXPECT_FALSE(read(failure));
}

}  // namespace
}  // namespace zuv
