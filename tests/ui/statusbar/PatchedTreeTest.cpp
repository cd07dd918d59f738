// A message's patches applied through the id index give, node for node and
// line for line, what applying them one walk at a time gives.

#include <gtest/gtest.h>

#include <sstream>

#include "ui/PatchedTree.h"
#include "ui/StatusBarPatches.h"
#include "ui/statusbar/StatusBarTestSupport.h"

namespace zuv::ui::testing {
namespace {

constexpr const char* kList = R"({"id": "root", "type": "VStack", "children": [
    {"id": "a", "type": "Text", "props": {"content": "A"}},
    {"id": "b", "type": "HStack", "children": [
        {"id": "b.0", "type": "Text", "props": {"content": "B0"}},
        {"id": "b.1", "type": "Text"}]},
    {"id": "c", "type": "Text"}]})";

constexpr const char* kTwins = R"({"id": "root", "type": "VStack", "children": [
    {"id": "l", "type": "VStack", "children": [{"id": "x", "type": "Text"}]},
    {"id": "r", "type": "VStack", "children": [{"id": "x", "type": "Text"}]}]})";

constexpr const char* kNested = R"({"id": "root", "type": "VStack", "children": [
    {"id": "x", "type": "VStack", "children": [{"id": "x", "type": "Text"}]}]})";

constexpr const char* kMarked = R"({"id": "root", "type": "VStack", "children": [
    {"id": "__removed__", "type": "Text"}, {"id": "a", "type": "Text"}]})";

struct Sequence {
    const char* name;
    const char* tree;
    const char* patches;
};

const Sequence kSequences[] = {
    {"PropsOnSeveralNodes", kList,
     R"([{"op": "props", "id": "a", "props": {"content": "A2"}},
         {"op": "props", "id": "b.0", "props": {"content": "B2"}},
         {"op": "props", "id": "a", "props": {"content": "A3"}}])"},
    {"PropsThatFailToReadKeepTheOldAndSayIt", kList,
     R"([{"op": "props", "id": "a", "props": {"content": 5}},
         {"op": "props", "id": "c", "props": {"content": "C"}}])"},
    {"PropsWithoutValuesAndModifiersWithout", kList,
     R"([{"op": "props", "id": "a"}, {"op": "modifiers", "id": "b"},
         {"op": "modifiers", "id": "a", "modifiers": [{"type": "padding", "args": {"value": 4.0}}]}])"},
    {"ReplaceThenPatchInsideTheNewNode", kList,
     R"([{"op": "replace", "id": "b", "node": {"id": "n", "type": "VStack", "children": [
            {"id": "n.0", "type": "Text"}]}},
         {"op": "props", "id": "n.0", "props": {"content": "inside"}},
         {"op": "props", "id": "b.0", "props": {"content": "gone"}}])"},
    {"ReplaceAfterPropsDropsTheProps", kList,
     R"([{"op": "props", "id": "a", "props": {"content": "A2"}},
         {"op": "replace", "id": "a", "node": {"id": "a", "type": "Text"}},
         {"op": "modifiers", "id": "a"}])"},
    {"ReplaceWithAMarkedNodeRemovesIt", kList,
     R"([{"op": "replace", "id": "c", "node": {"id": "__removed__", "type": "Text"}},
         {"op": "props", "id": "a", "props": {"content": "A2"}}])"},
    {"ReplaceBringingMarkedAndTwinNodes", kList,
     R"([{"op": "replace", "id": "c", "node": {"id": "c", "type": "VStack", "children": [
            {"id": "__removed__", "type": "Text"}, {"id": "a", "type": "Text"}]}},
         {"op": "props", "id": "a", "props": {"content": "both"}}])"},
    {"ReplaceWithoutNodeAndUnknownOperations", kList,
     R"([{"op": "replace", "id": "a"}, {"op": "Replace", "id": "b", "node": {"id": "z", "type": "Text"}},
         {"op": "props", "id": "nobody", "props": {}}])"},
    {"RemoveThenPatchTheRemovedAndItsChildren", kList,
     R"([{"op": "remove", "id": "b"}, {"op": "props", "id": "b.0", "props": {"content": "x"}},
         {"op": "remove", "id": "b"}, {"op": "remove", "id": "a"}, {"op": "remove", "id": "c"}])"},
    {"InsertsAtPositionsAfterRemovals", kList,
     R"([{"op": "remove", "id": "a"},
         {"op": "insert", "id": "root.0", "node": {"id": "n0", "type": "Text"}},
         {"op": "insert", "id": "root.+2", "node": {"id": "n1", "type": "Text"}},
         {"op": "insert", "id": "root.99", "node": {"id": "n2", "type": "Text"}},
         {"op": "insert", "id": "root.-1", "node": {"id": "n3", "type": "Text"}},
         {"op": "insert", "id": "root.x", "node": {"id": "n4", "type": "Text"}},
         {"op": "insert", "id": "b.1", "node": {"id": "n5", "type": "Text"}},
         {"op": "insert", "id": "b.0.0", "node": {"id": "n6", "type": "Text"}},
         {"op": "insert", "id": "root.1"},
         {"op": "props", "id": "n1", "props": {"content": "new"}}])"},
    {"InsertThenRemoveTheInserted", kList,
     R"([{"op": "insert", "id": "root.0", "node": {"id": "n", "type": "Text"}},
         {"op": "remove", "id": "n"}, {"op": "remove", "id": "c"}])"},
    {"InsertATwinThenAimAtIt", kList,
     R"([{"op": "insert", "id": "b.2", "node": {"id": "a", "type": "Text"}},
         {"op": "props", "id": "a", "props": {"content": "twice"}},
         {"op": "remove", "id": "a"}, {"op": "props", "id": "c", "props": {"content": "C"}}])"},
    {"TwinsLeftAloneByAnyOtherPatch", kTwins,
     R"([{"op": "props", "id": "l", "props": {}}, {"op": "remove", "id": "x"},
         {"op": "insert", "id": "r.0", "node": {"id": "x", "type": "Text"}}])"},
    {"TwinsRemovedOneByOneLeaveAnUnknownSurvivor", kTwins,
     R"([{"op": "remove", "id": "l"}, {"op": "props", "id": "x", "props": {"content": "x"}}])"},
    {"InsertUnderATwinParent", kTwins,
     R"([{"op": "insert", "id": "x.0", "node": {"id": "n", "type": "Text"}}])"},
    {"ANodeInsideAHitNodeIsNotVisited", kNested,
     R"([{"op": "modifiers", "id": "x"}, {"op": "insert", "id": "x.0", "node": {"id": "n", "type": "Text"}}])"},
    {"AMarkerInTheTreeIsDroppedByAnyPatch", kMarked,
     R"([{"op": "props", "id": "a", "props": {"content": "A"}}, {"op": "remove", "id": "a"}])"},
    {"PatchesAtTheRoot", kList,
     R"([{"op": "props", "id": "root", "props": {"spacing": 3}},
         {"op": "props", "id": "a", "props": {"content": "A2"}},
         {"op": "remove", "id": "root"}, {"op": "remove", "id": "root"},
         {"op": "props", "id": "c", "props": {"content": "C2"}}])"},
    {"ReplaceTheRoot", kList,
     R"([{"op": "replace", "id": "root", "node": {"id": "r2", "type": "VStack", "children": []}},
         {"op": "insert", "id": "r2.0", "node": {"id": "n", "type": "Text"}}])"},
    {"InsertWithoutDotAimsAtTheEmptyId",
     R"({"id": "root", "type": "VStack", "children": [
         {"id": "", "type": "VStack", "children": [{"id": "a", "type": "Text"}, {"id": "b", "type": "Text"}]}]})",
     R"([{"op": "insert", "id": "x1", "node": {"id": "n", "type": "Text"}}])"},
    {"InsertUnderNodesWithoutOrWithEmptyLists",
     R"({"id": "root", "type": "VStack", "children": [
         {"id": "box", "type": "VStack", "children": []}, {"id": "leaf", "type": "Text"}]})",
     R"([{"op": "insert", "id": "box.5", "node": {"id": "n", "type": "Text"}},
         {"op": "insert", "id": "leaf.0", "node": {"id": "m", "type": "Text"}}])"},
    {"InsertAddressedToAShownNode",
     R"({"id": "root", "type": "VStack", "children": [{"id": "x.0", "type": "Text"}]})",
     R"([{"op": "insert", "id": "x.0", "node": {"id": "n", "type": "Text"}}])"},
    {"BackgroundViewsAreNeverReached",
     R"({"id": "root", "type": "VStack", "children": [],
         "backgroundView": {"id": "bg", "type": "VStack", "children": []}})",
     R"([{"op": "insert", "id": "bg.0", "node": {"id": "n", "type": "Text"}},
         {"op": "remove", "id": "bg"}])"},
    {"ParentsKeepEveryFieldButTheirList",
     R"({"id": "root", "type": "VStack", "props": {"spacing": 2.0}, "slot": "label",
         "modifiers": [{"type": "padding", "args": {"value": 4.0}}],
         "backgroundView": {"id": "bg", "type": "Rectangle"},
         "overlayView": {"id": "ov", "type": "Text"},
         "contextMenuViews": [{"id": "m", "type": "Button"}],
         "children": [{"id": "a", "type": "Text"}, {"id": "b", "type": "Text"}]})",
     R"([{"op": "props", "id": "a", "props": {"content": "A2"}}])"},
    {"NoPatches", kList, "[]"},
};

struct Outcome {
    ViewNode tree;
    std::string lines;
};

Outcome oneWalkAtATime(const ViewNode& tree, const PatchList& patches) {
    std::ostringstream out;
    ViewNode working = tree;
    for (const auto& patch : patches) working = applyPatch(patch, working, out);
    return {std::move(working), out.str()};
}

Outcome throughTheIndex(const ViewNode& tree, const PatchList& patches) {
    std::ostringstream out;
    PatchedTree working(tree, patches);
    for (const auto& patch : patches) working.apply(patch, out);
    return {working.take(), out.str()};
}

class PatchSequences : public ::testing::TestWithParam<Sequence> {};

TEST_P(PatchSequences, GiveWhatOneWalkPerPatchGives) {
    const ViewNode tree = nodeFromJson(GetParam().tree);
    const PatchList patches = patchesFromJson(GetParam().patches);
    ASSERT_FALSE(patches.empty() && std::string_view(GetParam().patches) != "[]");
    const Outcome expected = oneWalkAtATime(tree, patches);
    const Outcome indexed = throughTheIndex(tree, patches);
    EXPECT_EQ(shape(indexed.tree), shape(expected.tree));
    EXPECT_TRUE(indexed.tree == expected.tree);
    EXPECT_EQ(indexed.lines, expected.lines);
}

INSTANTIATE_TEST_SUITE_P(Table, PatchSequences, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PatchedTree, KeepsUntouchedNodesShared) {
    const ViewNode tree = nodeFromJson(kList);
    const PatchList patches = patchesFromJson(R"([{"op": "props", "id": "b.0", "props": {}}])");
    PatchedTree working(tree, patches);
    working.apply(patches.front(), std::cout);
    const ViewNode patched = working.take();
    const auto& before = *tree.children;
    const auto& after = *patched.children;
    EXPECT_TRUE(after[0].sameAs(before[0]));
    EXPECT_TRUE(after[2].sameAs(before[2]));
    EXPECT_FALSE(after[1].sameAs(before[1]));
    EXPECT_TRUE((*after[1]->children)[1].sameAs((*before[1]->children)[1]));
}

}  // namespace
}  // namespace zuv::ui::testing
