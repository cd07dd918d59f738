#pragma once

// A view node in the flat form of a "flatRender" list: instead of holding its
// children, background, overlay and context-menu views it names them by id.
// ViewNode::fromFlatNodes rebuilds the tree.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/Shared.h"
#include "protocol/ViewModifier.h"
#include "protocol/ViewNodeAnimationContext.h"
#include "protocol/ViewNodeProps.h"
#include "protocol/ViewNodeType.h"
#include "protocol/codec/Record.h"

namespace zuv {

struct FlatViewNode {
    std::string id;
    view::ViewType type = view::ViewType::vstack;
    // The key is required, unlike in a node map; nil or any non-map value
    // reads as the empty record.
    SharedRequired<view::Props> props = view::emptyProps();
    std::optional<std::vector<view::ViewModifier>> modifiers;
    std::optional<std::string> slot;
    Shared<view::AnimationContext> animationContext;
    std::optional<std::string> parentId;  // read, never used: nodes are placed where named
    std::optional<std::vector<std::string>> childIds;
    std::optional<std::string> backgroundId;
    std::optional<std::string> overlayId;
    std::optional<std::vector<std::string>> contextMenuIds;

    static constexpr auto wireFields() {
        using wire::field;
        using F = FlatViewNode;
        return std::tuple{field("id", &F::id),
                          field("type", &F::type),
                          field<view::SharedPropsCodec>("props", &F::props),
                          field("modifiers", &F::modifiers),
                          field("slot", &F::slot),
                          field("animationContext", &F::animationContext),
                          field("parentId", &F::parentId),
                          field("childIds", &F::childIds),
                          field("backgroundId", &F::backgroundId),
                          field("overlayId", &F::overlayId),
                          field("contextMenuIds", &F::contextMenuIds)};
    }
};

}  // namespace zuv
