#pragma once

// One node of a view tree: the kind of view, its properties, and further
// nodes as children, background and overlay views and context-menu entries.
// Nodes are immutable values once read; the nodes in a node's lists are
// held shared, so copying a tree costs pointers, and a rebuilt flat list can
// name one subtree from many places without copying it.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "protocol/Shared.h"
#include "protocol/ViewModifier.h"
#include "protocol/ViewNodeAnimationContext.h"
#include "protocol/ViewNodeEquality.h"
#include "protocol/ViewNodeProps.h"
#include "protocol/ViewNodeType.h"
#include "protocol/codec/FrameScanner.h"
#include "protocol/codec/Record.h"

namespace zuv {

struct FlatViewNode;

struct ViewNode {
    using ViewType = view::ViewType;
    using Props = view::Props;
    using AnimationContext = view::AnimationContext;
    using ViewModifier = view::ViewModifier;
    using TextStyles = view::TextStyles;
    using TextFieldStyles = view::TextFieldStyles;
    using ButtonStyles = view::ButtonStyles;
    using ToggleStyles = view::ToggleStyles;
    using SliderStyles = view::SliderStyles;
    using PickerOption = view::PickerOption;
    using PickerStyles = view::PickerStyles;
    using ProgressStyles = view::ProgressStyles;
    using ImageStyles = view::ImageStyles;
    using VideoSettings = view::VideoSettings;
    using TextEditorStyles = view::TextEditorStyles;
    using GradientStop = view::GradientStop;
    using GridItemSpec = view::GridItemSpec;
    using TableColumnSpec = view::TableColumnSpec;
    using ChartData = view::ChartData;
    using ChartAxisConfig = view::ChartAxisConfig;
    using ChartLegendConfig = view::ChartLegendConfig;
    using PlottableField = view::PlottableField;
    using MapCoordinate = view::MapCoordinate;
    using MapMarkerData = view::MapMarkerData;
    using MapAnnotationData = view::MapAnnotationData;
    using MapCircleData = view::MapCircleData;
    using MapPolylineData = view::MapPolylineData;
    using MapPolygonData = view::MapPolygonData;
    using MapSettings = view::MapSettings;

    using NodeList = std::vector<Shared<ViewNode>>;

    std::string id;
    ViewType type = ViewType::vstack;
    // Never empty: a node read without properties holds the shared empty record.
    Shared<Props> props = view::emptyProps();
    std::optional<NodeList> children;
    std::optional<std::vector<ViewModifier>> modifiers;  // applied in order, first innermost
    // Rare fields are held shared, so a node without them stays small.
    Shared<NodeList> backgroundViews;  // the reader puts at most one here
    Shared<NodeList> overlayViews;     // the reader puts at most one here
    Shared<NodeList> contextMenuViews;
    std::optional<std::string> slot;  // role among the parent's children ("label", ...)
    Shared<AnimationContext> animationContext;

    // A single background or overlay node travels under the singular key;
    // the writer sends the first node of the list.
    struct SingleNodeCodec {
        template <class V>
        static NodeList read(const V& value, const wire::ReadContext& context);
        static void write(wire::WireWriter& out, const NodeList& nodes);
    };

    // In reading order; the first failing field is the one reported.
    static constexpr auto wireFields() {
        using wire::field;
        using N = ViewNode;
        return std::tuple{field("id", &N::id),
                          field("type", &N::type),
                          field<view::SharedPropsCodec>("props", &N::props),
                          field("children", &N::children),
                          field("modifiers", &N::modifiers),
                          field("slot", &N::slot),
                          field("animationContext", &N::animationContext),
                          field<SingleNodeCodec>("backgroundView", &N::backgroundViews),
                          field<SingleNodeCodec>("overlayView", &N::overlayViews),
                          field("contextMenuViews", &N::contextMenuViews)};
    }

    // Every field equal, lists element by element; nodes in lists compare by
    // value even where they share one.
    bool operator==(const ViewNode& other) const;

    // The tree that a flat node list describes, with `rootId` as its root, or
    // none when no node has that id. Never fails. A subtree named from many
    // places is built once and shared. A list whose tree would hold more than
    // kMaxFlatTreeNodes nodes, or be deeper than kMaxFlatTreeDepth, gives none
    // and hands `onRefused` a line saying why.
    static std::optional<ViewNode> fromFlatNodes(
        std::vector<FlatViewNode> nodes, std::string_view rootId,
        const std::function<void(const std::string&)>& onRefused = {});
};

// Caps on a rebuilt flat tree, counting every place a shared node appears.
// The depth matches what a nested frame can carry within its nesting cap (a
// node level costs a node map and a list).
inline constexpr std::size_t kMaxFlatTreeNodes = 1'000'000;
inline constexpr std::size_t kMaxFlatTreeDepth = wire::kMaxNestingDepth / 2;

}  // namespace zuv

namespace zuv::wire {

// Read in ViewTreeReading.h, instantiated once, in ViewNode.cpp. Nothing
// sends a node at run time; the writer mirrors the reader for the envelope's
// writer and for tests.
template <>
struct Codec<ViewNode> {
    template <class V>
    static ViewNode read(const V& value, const ReadContext& context);
    template <class V>
    static void readInto(const V& value, ViewNode& out, const ReadContext& context);
    static void write(WireWriter& out, const ViewNode& node);
};

// A node held in a list. Read with the last frame's nodes at hand (see
// ViewNodeReuse.h), a node sent again unchanged is the node read then.
template <>
struct Codec<Shared<ViewNode>> {
    template <class V>
    static Shared<ViewNode> read(const V& value, const ReadContext& context);
    static void write(WireWriter& out, const Shared<ViewNode>& node) {
        Codec<ViewNode>::write(out, *node);
    }
};

}  // namespace zuv::wire

// The id alone: nodes that differ elsewhere still hash alike.
template <>
struct std::hash<zuv::ViewNode> {
    std::size_t operator()(const zuv::ViewNode& node) const noexcept {
        return zuv::view::canonicalHash(node.id);
    }
};
