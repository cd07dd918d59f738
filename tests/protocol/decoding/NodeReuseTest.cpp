// Frames read with the last frame's nodes at hand: a node sent again byte
// for byte is the very node read then, anything else is read anew, and what
// is read never differs from a plain read.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "protocol/decoding/FrameDecoder.h"
#include "support/MsgpackBuilder.h"
#include "support/RecordedMappingNotes.h"

namespace zuv {
namespace {

using testing::Mp;
using testing::RecordedMappingNotes;

Mp text(const std::string& id, const std::string& content) {
    return Mp::map({{"id", id}, {"type", "Text"}, {"props", Mp::map({{"content", content}})}});
}

Mp stack(const std::string& id, std::initializer_list<Mp> children) {
    return Mp::map({{"id", id}, {"type", "VStack"}, {"children", Mp::list(children)}});
}

// Two rows of two texts; `title` changes the first row's first text.
Mp page(const std::string& title, const std::string& detail = "b") {
    return stack("root", {stack("r1", {text("t1", title), text("d1", detail)}),
                          stack("r2", {text("t2", "c"), text("d2", "d")})});
}

std::string renderFrame(const Mp& root) {
    return Mp::map({{"type", "render"}, {"payload", Mp::map({{"root", root}})}}).bytes();
}

struct Reader {
    ViewNodeReuse reuse;

    // The root read; fails the test when the frame is refused.
    ViewNode read(const std::string& body) {
        RecordedMappingNotes notes;
        auto result = decodeFrame(body, notes, {}, &reuse);
        const auto* message = std::get_if<ZuvMessage>(&result);
        if (message == nullptr) {
            ADD_FAILURE() << std::get<FrameError>(result).text;
            return {};
        }
        const auto* render = message->as<ZuvMessage::RenderPayload>();
        return render && render->root ? *render->root : ViewNode{};
    }
};

ViewNode plainRead(const std::string& body) {
    RecordedMappingNotes notes;
    auto result = decodeFrame(body, notes);
    return *std::get<ZuvMessage>(result).as<ZuvMessage::RenderPayload>()->root;
}

const Shared<ViewNode>& child(const ViewNode& node, std::size_t i) {
    return node.children->at(i);
}

TEST(NodeReuse, UnchangedNodesAreTheNodesReadBeforeAndChangedOnesAreNew) {
    Reader reader;
    const ViewNode first = reader.read(renderFrame(page("a")));
    const ViewNode same = reader.read(renderFrame(page("a")));
    EXPECT_TRUE(child(same, 0).sameAs(child(first, 0)));
    EXPECT_TRUE(child(same, 1).sameAs(child(first, 1)));

    const std::string changedBody = renderFrame(page("A"));
    const ViewNode changed = reader.read(changedBody);
    EXPECT_EQ(changed, plainRead(changedBody));
    EXPECT_FALSE(child(changed, 0).sameAs(child(first, 0)));  // the row holding the change
    EXPECT_FALSE(child(*child(changed, 0), 0).sameAs(child(*child(first, 0), 0)));
    EXPECT_TRUE(child(*child(changed, 0), 1).sameAs(child(*child(first, 0), 1)));  // its sibling
    EXPECT_TRUE(child(changed, 1).sameAs(child(first, 1)));                        // the other row

    // Nodes handed back are kept for the frame after, down to their leaves:
    // the second row came back whole last time, yet its parts are found now.
    // Trimming between frames (as a quiet reader does) keeps them too.
    reader.reuse.trim();
    const ViewNode next =
        reader.read(renderFrame(stack("root", {stack("r1", {text("t1", "A"), text("d1", "b")}),
                                               stack("r2x", {text("t2", "c")})})));
    EXPECT_TRUE(child(next, 0).sameAs(child(changed, 0)));
    EXPECT_TRUE(child(*child(next, 1), 0).sameAs(child(*child(first, 1), 0)));
}

TEST(NodeReuse, RefusedFramesAndFramesWithoutNodesKeepTheLastNodes) {
    Reader reader;
    const ViewNode first = reader.read(renderFrame(page("a")));

    RecordedMappingNotes notes;
    std::string refused = renderFrame(page("a"));
    refused.back() = '\xc1';  // a reserved byte in the last text
    EXPECT_TRUE(std::holds_alternative<FrameError>(decodeFrame(refused, notes, {}, &reader.reuse)));
    const std::string service =
        Mp::map({{"type", "service"},
                 {"payload", Mp::map({{"service", "battery"}, {"action", "status"}})}})
            .bytes();
    EXPECT_TRUE(std::holds_alternative<ZuvMessage>(decodeFrame(service, notes, {}, &reader.reuse)));

    const ViewNode again = reader.read(renderFrame(page("a")));
    EXPECT_TRUE(child(again, 0).sameAs(child(first, 0)));
}

TEST(NodeReuse, OnlyTheSameBytesUnderTheSameIdAreReused) {
    Reader reader;
    // Two nodes share an id but differ; a node with an empty id is always
    // read anew, while the nodes under it are still found.
    const auto body = [](const std::string& second) {
        return renderFrame(stack(
            "root",
            {text("x", "one"), text("x", second),
             Mp::map({{"id", ""}, {"type", "VStack"}, {"children", Mp::list({text("y", "y")})}})}));
    };
    const ViewNode first = reader.read(body("two"));
    const ViewNode second = reader.read(body("TWO"));
    EXPECT_EQ(second, plainRead(body("TWO")));
    EXPECT_TRUE(child(second, 0).sameAs(child(first, 0)));
    EXPECT_FALSE(child(second, 1).sameAs(child(first, 1)));
    EXPECT_FALSE(child(second, 2).sameAs(child(first, 2)));
    EXPECT_TRUE(child(*child(second, 2), 0).sameAs(child(*child(first, 2), 0)));

    // Nodes sharing an id are told apart by their bytes.
    const ViewNode swapped =
        reader.read(renderFrame(stack("root", {text("x", "TWO"), text("x", "one")})));
    EXPECT_TRUE(child(swapped, 0).sameAs(child(second, 1)));
    EXPECT_TRUE(child(swapped, 1).sameAs(child(second, 0)));
}

TEST(NodeReuse, NodesAreFoundWhereverTheyMoveAndOneSentTwiceIsReadAgain) {
    Reader reader;
    const ViewNode first = reader.read(renderFrame(page("a")));
    const ViewNode swapped =
        reader.read(renderFrame(stack("root", {stack("r2", {text("t2", "c"), text("d2", "d")}),
                                               stack("r1", {text("t1", "a"), text("d1", "b")})})));
    EXPECT_TRUE(child(swapped, 0).sameAs(child(first, 1)));
    EXPECT_TRUE(child(swapped, 1).sameAs(child(first, 0)));

    // A node sent twice in one frame, and both copies in the next.
    const std::string twiceBody = renderFrame(stack("root", {text("t2", "c"), text("t2", "c")}));
    const ViewNode twice = reader.read(twiceBody);
    EXPECT_EQ(twice, plainRead(twiceBody));
    EXPECT_TRUE(child(twice, 0).sameAs(child(*child(first, 1), 0)));
    const ViewNode again = reader.read(twiceBody);
    EXPECT_TRUE(child(again, 0).sameAs(child(twice, 0)));
    EXPECT_TRUE(child(again, 1).sameAs(child(twice, 1)));
}

}  // namespace
}  // namespace zuv
