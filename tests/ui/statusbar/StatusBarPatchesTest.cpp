// Render and patch messages applied to the stored tree, through the
// controller as the dispatcher calls it.

#include <gtest/gtest.h>

#include "ui/StatusBarPatches.h"
#include "ui/statusbar/StatusBarTestSupport.h"

namespace zuv::ui::testing {
namespace {

constexpr const char* kTwoChildren = R"({"id": "root", "type": "VStack", "children": [
    {"id": "a", "type": "Text", "props": {"text": "A"}},
    {"id": "b", "type": "Text", "props": {"text": "B"}}]})";

constexpr const char* kNewNode = R"({"id": "n", "type": "Text"})";

struct PatchCase {
    const char* name;
    const char* tree;
    std::string patches;
    const char* shape;
};

std::string insertAt(const std::string& id) {
    return std::string(R"([{"op": "insert", "id": ")") + id + R"(", "node": )" + kNewNode + "}]";
}

class PatchTable : public ::testing::TestWithParam<PatchCase> {};

TEST_P(PatchTable, GivesTheTreeOfTheTable) {
    ControllerFixture f;
    f.controller->updateContent(nodeFromJson(GetParam().tree));
    f.controller->applyPatches(patchesFromJson(GetParam().patches));
    EXPECT_EQ(shape(f.tree()), GetParam().shape);
    EXPECT_TRUE(f.out.waitFor("\"Patches applied\"", std::chrono::milliseconds(0)));
}

INSTANTIATE_TEST_SUITE_P(
    Operations, PatchTable,
    ::testing::Values(
        PatchCase{"ReplacePutsTheNewNodeUnderItsOwnId", kTwoChildren,
                  std::string(R"([{"op": "replace", "id": "b", "node": )") + kNewNode + "}]",
                  "root(a,n)"},
        PatchCase{"ReplaceWithoutNodeKeepsTheNode", kTwoChildren,
                  R"([{"op": "replace", "id": "b"}])", "root(a,b)"},
        PatchCase{"RemoveDropsTheChild", kTwoChildren, R"([{"op": "remove", "id": "a"}])",
                  "root(b)"},
        PatchCase{"RemovingTheOnlyChildLeavesAnEmptyList",
                  R"({"id": "root", "type": "VStack", "children": [{"id": "a", "type": "Text"}]})",
                  R"([{"op": "remove", "id": "a"}])", "root()"},
        PatchCase{"RemoveAtTheRootOnlyRenamesIt", kTwoChildren,
                  R"([{"op": "remove", "id": "root"}, {"op": "remove", "id": "root"}])",
                  "__removed__(a,b)"},
        PatchCase{"InsertAtZeroIsFirst", kTwoChildren, insertAt("root.0"), "root(n,a,b)"},
        PatchCase{"InsertAtPlusTwoIsLast", kTwoChildren, insertAt("root.+2"), "root(a,b,n)"},
        PatchCase{"InsertAtOneIsBetween", kTwoChildren, insertAt("root.01"), "root(a,n,b)"},
        PatchCase{"InsertBeyondTheEndAppends", kTwoChildren, insertAt("root.99"), "root(a,b,n)"},
        PatchCase{"InsertAtANegativePositionAppends", kTwoChildren, insertAt("root.-1"),
                  "root(a,b,n)"},
        PatchCase{"InsertAtAWordAppends", kTwoChildren, insertAt("root.x"), "root(a,b,n)"},
        PatchCase{"InsertWithoutPositionAppends", kTwoChildren, insertAt("root."), "root(a,b,n)"},
        PatchCase{"InsertUnderADottedParentId",
                  R"({"id": "root", "type": "VStack", "children": [
                      {"id": "list.main", "type": "VStack", "children": [{"id": "a", "type": "Text"}]}]})",
                  insertAt("list.main.0"), "root(list.main(n,a))"},
        PatchCase{"InsertUnderANodeWithoutChildrenListIsDropped", kTwoChildren, insertAt("a.0"),
                  "root(a,b)"},
        PatchCase{"InsertUnderAnEmptyListAddsTheFirstChild",
                  R"({"id": "root", "type": "VStack", "children": [
                      {"id": "box", "type": "VStack", "children": []}]})",
                  insertAt("box.5"), "root(box(n))"},
        PatchCase{
            "InsertAddressedToTheNodeItselfChangesNothing",
            R"({"id": "root", "type": "VStack", "children": [{"id": "x.0", "type": "Text"}]})",
            insertAt("x.0"), "root(x.0)"},
        PatchCase{"InsertWithoutDotAimsAtTheEmptyId",
                  R"({"id": "root", "type": "VStack", "children": [
                      {"id": "", "type": "VStack", "children": [{"id": "a", "type": "Text"}, {"id": "b", "type": "Text"}]}]})",
                  insertAt("x1"), "root((a,n,b))"},
        PatchCase{"InsertWithoutNodeChangesNothing", kTwoChildren,
                  R"([{"op": "insert", "id": "root.0"}])", "root(a,b)"},
        PatchCase{"UnknownOperationChangesNothing", kTwoChildren,
                  R"([{"op": "Replace", "id": "a", "node": {"id": "z", "type": "Text"}}])",
                  "root(a,b)"},
        PatchCase{"SameIdsInTwoBranchesAreBothHit",
                  R"({"id": "root", "type": "VStack", "children": [
                      {"id": "l", "type": "VStack", "children": [{"id": "x", "type": "Text"}]},
                      {"id": "r", "type": "VStack", "children": [{"id": "x", "type": "Text"}]}]})",
                  R"([{"op": "remove", "id": "x"}])", "root(l(),r())"},
        PatchCase{
            "ANodeInsideAHitNodeIsNotVisited",
            R"({"id": "root", "type": "VStack", "children": [
                      {"id": "x", "type": "VStack", "children": [{"id": "x", "type": "Text"}]}]})",
            R"([{"op": "modifiers", "id": "x"}, {"op": "insert", "id": "x.0", "node": {"id": "n", "type": "Text"}}])",
            "root(x(n,x))"},
        PatchCase{"ARemovedMarkerIsDroppedByAnyPatch",
                  R"({"id": "root", "type": "VStack", "children": [
                      {"id": "__removed__", "type": "Text"}, {"id": "a", "type": "Text"}]})",
                  R"([{"op": "props", "id": "nobody", "props": {}}])", "root(a)"},
        PatchCase{"APatchSeesTheOnesBeforeIt", kTwoChildren,
                  std::string(R"([{"op": "insert", "id": "root.0", "node": )") + kNewNode +
                      R"(}, {"op": "remove", "id": "n"}, {"op": "remove", "id": "b"}])",
                  "root(a)"},
        PatchCase{"BackgroundViewsAreNeverReached",
                  R"({"id": "root", "type": "VStack", "children": [],
                      "backgroundView": {"id": "bg", "type": "VStack", "children": []}})",
                  insertAt("bg.0"), "root()"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatusBarPatches, InsertPositionsAreReadAsTheTableSays) {
    struct Case {
        const char* patchId;
        const char* parentId;
        std::optional<std::int64_t> position;
    };
    const Case cases[] = {
        {"p.0", "p", 0},
        {"p.+2", "p", 2},
        {"p.007", "p", 7},
        {"p.99", "p", 99},
        {"p.-1", "p", -1},
        {"p.x", "p", std::nullopt},
        {"p.", "p", std::nullopt},
        {"p.+", "p", std::nullopt},
        {"p. 1", "p", std::nullopt},
        {"p.1e3", "p", std::nullopt},
        {"p.9223372036854775807", "p", INT64_MAX},
        {"p.-9223372036854775808", "p", INT64_MIN},
        {"p.9223372036854775808", "p", std::nullopt},
        {"a.b.3", "a.b", 3},
        {"x1", "", 1},
        {"\xc3\xa9"
         "4",
         "", 4},  // the first character is two bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(extractIndex(c.patchId, c.parentId), c.position) << c.patchId;
    }
}

TEST(StatusBarPatches, PropsReplaceTheWholeRecord) {
    ControllerFixture f;
    f.controller->updateContent(nodeFromJson(R"({"id": "root", "type": "VStack", "children": [
        {"id": "s", "type": "Slider", "props": {"value": 1.0, "minValue": 0.0, "maxValue": 9.0}}]})"));
    f.controller->applyPatches(
        patchesFromJson(R"([{"op": "props", "id": "s", "props": {"value": 4}}])"));
    const auto& props = *(*f.tree().children)[0]->props;
    ASSERT_NE(props.value(), nullptr);
    EXPECT_EQ(*props.value(), 4.0);  // an integer serves a float property
    EXPECT_EQ(props.minValue(), nullptr);
    EXPECT_EQ(props.maxValue(), nullptr);
}

TEST(StatusBarPatches, UnreadablePropsKeepTheOldOnesAndTheNextPatchStillApplies) {
    ControllerFixture f;
    f.controller->updateContent(nodeFromJson(kTwoChildren));
    f.controller->applyPatches(patchesFromJson(R"([
        {"op": "props", "id": "a", "props": {"text": 5}},
        {"op": "props", "id": "b", "props": {"text": "new"}},
        {"op": "props", "id": "b"}])"));
    EXPECT_EQ(*(*f.tree().children)[0]->props->text(), "A");
    EXPECT_EQ(*(*f.tree().children)[1]->props->text(), "new");
    EXPECT_NE(
        f.out.text().find("\"mergeProps: JSON round-trip failed, falling back to existing props: "),
        std::string::npos);
}

TEST(StatusBarPatches, ModifiersWithoutAListRemoveThemAll) {
    ControllerFixture f;
    f.controller->updateContent(nodeFromJson(R"({"id": "root", "type": "VStack", "children": [
        {"id": "a", "type": "Text", "modifiers": [{"type": "opacity", "args": {"value": 0.5}}]}]})"));
    f.controller->applyPatches(patchesFromJson(R"([{"op": "modifiers", "id": "a"}])"));
    EXPECT_FALSE((*f.tree().children)[0]->modifiers.has_value());
    f.controller->applyPatches(patchesFromJson(
        R"([{"op": "modifiers", "id": "a", "modifiers": [{"type": "opacity", "args": {"value": 0.2}}]}])"));
    EXPECT_EQ((*f.tree().children)[0]->modifiers->size(), 1u);
}

TEST(StatusBarPatches, PatchesBeforeAnyTreeAreDroppedForGood) {
    ControllerFixture f;
    f.controller->applyPatches(patchesFromJson(insertAt("root.0")));
    EXPECT_TRUE(f.out.waitFor("\"No current node to patch\"", std::chrono::milliseconds(0)));
    EXPECT_EQ(f.out.text().find("Patches applied"), std::string::npos);
    EXPECT_FALSE(f.controller->viewStore().node().has_value());
    f.controller->updateContent(nodeFromJson(kTwoChildren));
    EXPECT_EQ(shape(f.tree()), "root(a,b)");
}

TEST(StatusBarPatches, EachMessageAssignsTheStoreOnce) {
    ControllerFixture f;
    f.controller->updateContent(nodeFromJson(kTwoChildren));
    int assignments = 0;
    auto token = f.controller->viewStore().observe([&] { ++assignments; });
    f.controller->applyPatches(patchesFromJson(insertAt("root.0") + ""));
    f.controller->applyPatches(patchesFromJson(R"([{"op": "remove", "id": "a"},
                                                   {"op": "remove", "id": "b"}])"));
    f.controller->applyPatches({});  // an empty message assigns the same tree again
    EXPECT_EQ(assignments, 3);
    EXPECT_EQ(shape(f.tree()), "root(n)");
}

TEST(StatusBarPatches, TheFirstAnimationModifierInDocumentOrderWins) {
    const ViewNode tree = nodeFromJson(R"({"id": "root", "type": "VStack", "children": [
        {"id": "a", "type": "VStack", "children": [
            {"id": "deep", "type": "Text", "modifiers": [{"type": "animation", "args": {"animationType": "easeIn"}}]}]},
        {"id": "b", "type": "Text", "modifiers": [
            {"type": "opacity", "args": {"value": 1.0}},
            {"type": "animation", "args": {"animationType": "spring"}}]}],
        "backgroundView": {"id": "bg", "type": "Text", "modifiers": [{"type": "animation", "args": {"animationType": "linear"}}]}})");
    const auto* found = findAnimation(tree);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found->animationType(), "easeIn");

    const ViewNode own = nodeFromJson(R"({"id": "r", "type": "VStack",
        "modifiers": [{"type": "animation", "args": {}}],
        "children": [{"id": "c", "type": "Text", "modifiers": [{"type": "animation", "args": {"animationType": "spring"}}]}]})");
    ASSERT_NE(findAnimation(own), nullptr);
    EXPECT_EQ(findAnimation(own)->animationType(), nullptr);  // the default animation

    EXPECT_EQ(findAnimation(nodeFromJson(kTwoChildren)), nullptr);
}

}  // namespace
}  // namespace zuv::ui::testing
