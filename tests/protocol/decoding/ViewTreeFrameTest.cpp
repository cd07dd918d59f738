// View trees through the whole decoder: envelope, records and mapping, for
// trees large and deep, nested and flat.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "protocol/codec/WireWriter.h"
#include "protocol/decoding/FrameDecoder.h"
#include "support/MsgpackBuilder.h"
#include "support/RecordedMappingNotes.h"
#include "support/ViewTreeFrames.h"

namespace zuv {
namespace {

using testing::Mp;

struct Decoded {
    std::variant<ZuvMessage, FrameError> result;
    testing::RecordedMappingNotes notes;
};

Decoded decode(const Mp& frame) {
    testing::RecordedMappingNotes notes;
    auto result = decodeFrame(frame.bytes(), notes);
    return {std::move(result), std::move(notes)};
}

Mp envelope(std::string_view type, std::initializer_list<std::pair<std::string_view, Mp>> payload) {
    return Mp::map({{"type", std::string(type)}, {"payload", Mp::map(payload)}});
}

// The payload lives in `decoded`, which must outlive it.
const ZuvMessage::RenderPayload& renderOf(const Decoded& decoded) {
    const auto* message = std::get_if<ZuvMessage>(&decoded.result);
    if (message == nullptr) {
        ADD_FAILURE() << "refused: " << std::get<FrameError>(decoded.result).text;
        static const ZuvMessage::RenderPayload none;
        return none;
    }
    return *message->as<ZuvMessage::RenderPayload>();
}

TEST(ViewTreeFrameTest, RenderOfTenThousandNodesDecodes) {
    const Decoded decoded = decode(envelope("render", {{"root", testing::wideTree(10'000)}}));
    const auto& render = renderOf(decoded);
    ASSERT_TRUE(render.root);
    ASSERT_EQ(render.root->children->size(), 9'999u);
    ASSERT_TRUE(render.root->children->back()->props->content());
    EXPECT_EQ(*render.root->children->back()->props->content(), "0.9999");
}

TEST(ViewTreeFrameTest, FlatRenderOfTenThousandNodesRebuildsInOrder) {
    const Decoded decoded =
        decode(envelope("flatRender", {{"nodes", testing::flatList(10'000, 7)}}));
    const auto& render = renderOf(decoded);
    ASSERT_TRUE(render.root);
    const auto& children = *render.root->children;
    ASSERT_EQ(children.size(), 9'999u);
    for (std::size_t i = 0; i < children.size(); ++i) {
        ASSERT_EQ(children[i]->id, "0." + std::to_string(i + 1));
    }
}

TEST(ViewTreeFrameTest, FlatRenderNeedsPropsAndItsRoot) {
    const Decoded noProps = decode(
        envelope("flatRender", {{"nodes", Mp::list({Mp::map({{"id", "0"}, {"type", "Text"}})})}}));
    ASSERT_TRUE(std::holds_alternative<FrameError>(noProps.result));
    EXPECT_EQ(std::get<FrameError>(noProps.result).text,
              "missing required key at payload.nodes[0].props");

    const Mp one = Mp::list({Mp::map({{"id", "a"}, {"type", "Text"}, {"props", nullptr}})});
    EXPECT_FALSE(renderOf(decode(envelope("flatRender", {{"nodes", one}}))).root)
        << "root id \"0\" names no node";
    const Decoded decoded = decode(envelope("flatRender", {{"nodes", one}, {"rootId", "a"}}));
    const auto& named = renderOf(decoded);
    ASSERT_TRUE(named.root);
    EXPECT_EQ(named.root->id, "a");
}

TEST(ViewTreeFrameTest, CraftedFlatListGivesNoRootAndALine) {
    // Each level names the next twice: 61 flat nodes, 2^61 once expanded.
    wire::WireWriter out;
    out.arrayHeader(61);
    std::string id = "0";
    for (int level = 0; level < 61; ++level) {
        const std::string next = id + ".d";
        const bool last = level == 60;
        out.mapHeader(last ? 3 : 4);
        out.text("id");
        out.text(id);
        out.text("type");
        out.text("VStack");
        out.text("props");
        out.mapHeader(0);
        if (!last) {
            out.text("childIds");
            out.arrayHeader(2);
            out.text(next);
            out.text(next);
        }
        id = next;
    }
    const Decoded decoded = decode(envelope("flatRender", {{"nodes", Mp::raw(out.take())}}));
    EXPECT_FALSE(renderOf(decoded).root);
    ASSERT_EQ(decoded.notes.refusals.size(), 1u);
    EXPECT_NE(decoded.notes.refusals[0].find("Flat node list refused"), std::string::npos)
        << decoded.notes.refusals[0];
}

// `levels` records, each holding the next under `link`; `open` writes a
// record's head and returns after the link key (and list header, if any).
Mp chain(std::size_t levels,
         const std::function<void(wire::WireWriter&, std::size_t, bool)>& open) {
    wire::WireWriter out;
    for (std::size_t level = 0; level < levels; ++level) open(out, level, level + 1 == levels);
    return Mp::raw(out.take());
}

void nodeHead(wire::WireWriter& out, std::size_t level, bool last, std::string_view link,
              bool listed) {
    out.mapHeader(last ? 2 : 3);
    out.text("id");
    out.text(std::to_string(level));
    out.text("type");
    out.text("ZStack");
    if (last) return;
    out.text(link);
    if (listed) out.arrayHeader(1);
}

TEST(ViewTreeFrameTest, FramesNestedTenThousandDeepAreRefusedLikeAnyBadFrame) {
    const std::size_t depth = 10'000;
    auto deepNode = [&](std::string_view link, bool listed) {
        return chain(depth, [&](auto& out, auto level, bool last) {
            nodeHead(out, level, last, link, listed);
        });
    };
    auto nodes = [&](std::string_view link, bool listed) {
        return envelope("render", {{"root", deepNode(link, listed)}});
    };
    const struct {
        const char* what;
        Mp frame;
    } cases[] = {
        {"children", nodes("children", true)},
        {"background views", nodes("backgroundView", false)},
        {"overlay views", nodes("overlayView", false)},
        {"context-menu views", nodes("contextMenuViews", true)},
        {"annotation content",
         envelope("render", {{"root", chain(depth,
                                            [](auto& out, auto level, bool last) {
                                                nodeHead(out, level, last, "props", false);
                                                if (last) return;
                                                out.mapHeader(1);
                                                out.text("annotations");
                                                out.arrayHeader(1);
                                                out.mapHeader(3);
                                                out.text("latitude");
                                                out.float64(0);
                                                out.text("longitude");
                                                out.float64(0);
                                                out.text("content");
                                            })}})},
        {"menu items",
         envelope("render", {{"menu", Mp::raw("\x91" + chain(depth,
                                                             [](auto& out, auto level, bool last) {
                                                                 out.mapHeader(last ? 1 : 2);
                                                                 out.text("id");
                                                                 out.text(std::to_string(level));
                                                                 if (last) return;
                                                                 out.text("children");
                                                                 out.arrayHeader(1);
                                                             })
                                                           .bytes())}})},
        {"status icon view",
         envelope("render", {{"statusBar", Mp::raw("\x81\xa4icon\x81\xa4view" +
                                                   deepNode("children", true).bytes())}})},
    };
    const Mp good = envelope("render", {{"root", testing::deepTree(100)}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Decoded refused = decode(c.frame);
        ASSERT_TRUE(std::holds_alternative<FrameError>(refused.result));
        EXPECT_NE(std::get<FrameError>(refused.result).text.find("nesting deeper than 512"),
                  std::string::npos);
        EXPECT_TRUE(refused.notes.empty());
        EXPECT_TRUE(renderOf(decode(good)).root) << "the next frame reads normally";
    }
}

TEST(ViewTreeFrameTest, StatusIconAndMenuTravelInTheEnvelope) {
    const Decoded decoded = decode(envelope(
        "render", {{"statusBar", Mp::map({{"icon", Mp::map({{"name", "cpu"}, {"color", "red"}})}})},
                   {"menu", Mp::list({Mp::map({{"id", "q"}, {"icon", "power"}})})}}));
    const auto& render = renderOf(decoded);
    ASSERT_TRUE(render.statusBar && render.statusBar->icon);
    const auto* config =
        std::get_if<ZuvMessage::MenuIconConfig::MenuIconFullConfig>(&render.statusBar->icon->form);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->color, "red");
    EXPECT_EQ(std::get<std::string>(render.menu->front().icon->form), "power");

    const Decoded bad = decode(envelope("patch", {{"statusBar", Mp::map({{"icon", 5}})}}));
    ASSERT_TRUE(std::holds_alternative<FrameError>(bad.result));
    EXPECT_EQ(std::get<FrameError>(bad.result).text,
              "type mismatch for MenuIconConfig: Expected String, MenuIconFullConfig, or "
              "ViewWrapper at payload.statusBar.icon");
}

}  // namespace
}  // namespace zuv
