#pragma once

// The readers of the view tree's mutually nested records (a node holds
// properties, properties hold map annotations, annotations hold nodes). They
// are kept out of the record headers so that one file, ViewNode.cpp,
// instantiates them for the frame reader; a test may instantiate them over
// another value source.

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "protocol/ViewNode.h"
#include "protocol/ViewNodeReuse.h"
#include "protocol/types/MapTypes.h"

namespace zuv {

template <class V>
ViewNode::NodeList ViewNode::SingleNodeCodec::read(const V& value,
                                                   const wire::ReadContext& context) {
    return {wire::Codec<ViewNode>::read(value, context)};
}

namespace view {

// Read straight into the shared allocation; a bare node's {} allocates nothing.
template <class V>
Shared<Props> SharedPropsCodec::read(const V& value, const wire::ReadContext& context) {
    if (!wire::opensMap(value, context) || value.size() == 0) return emptyProps();
    auto props = std::make_shared<Props>();
    wire::readFields(value, *props, context);
    if (props->empty()) return emptyProps();
    return Shared<Props>(std::move(props));
}

}  // namespace view

namespace wire {

template <class V>
view::Props Codec<view::Props>::read(const V& value, const ReadContext& context) {
    return readRecord<view::Props>(value, context);
}

template <class V>
view::MapAnnotationData Codec<view::MapAnnotationData>::read(const V& value,
                                                             const ReadContext& context) {
    return readRecord<view::MapAnnotationData>(value, context);
}

template <class V>
ViewNode Codec<ViewNode>::read(const V& value, const ReadContext& context) {
    return readRecord<ViewNode>(value, context);
}

namespace detail {

// The text under a node map's first "id" key, as it stands in the bytes;
// empty when there is none.
inline std::string_view rawNodeId(const Value& node) {
    std::string_view id;
    if (node.kind() != Kind::map) return id;
    node.forEachEntry([&](const Value& key, const Value& value) {
        if (key.text() != "id") return true;
        if (value.kind() == Kind::text) id = value.text();
        return false;
    });
    return id;
}

// A node read from the frame's bytes, or handed back from the last frame's
// when those bytes come again under the same id. Nodes without an id are
// always read.
inline Shared<ViewNode> readReusing(const Value& value, ViewNodeReuse& reuse,
                                    const ReadContext& context) {
    const std::string_view id = rawNodeId(value);
    const std::string_view bytes = value.encoded();
    if (!id.empty()) {
        if (Shared<ViewNode> kept = reuse.find(id, bytes)) return kept;
    }
    const std::size_t subtreeStart = reuse.mark();
    auto node = std::make_shared<ViewNode>();
    readFields(value, *node, context);
    Shared<ViewNode> read(std::move(node));
    if (!id.empty()) reuse.keep(id, bytes, read, subtreeStart);
    return read;
}

}  // namespace detail

template <class V>
void Codec<ViewNode>::readInto(const V& value, ViewNode& out, const ReadContext& context) {
    if constexpr (std::is_same_v<V, Value>) {
        if (context.nodeReuse != nullptr) {
            out = *detail::readReusing(value, *context.nodeReuse, context);
            return;
        }
    }
    readFields(value, out, context);
}

template <class V>
Shared<ViewNode> Codec<Shared<ViewNode>>::read(const V& value, const ReadContext& context) {
    if constexpr (std::is_same_v<V, Value>) {
        if (context.nodeReuse != nullptr) {
            return detail::readReusing(value, *context.nodeReuse, context);
        }
    }
    auto node = std::make_shared<ViewNode>();
    readFields(value, *node, context);
    return Shared<ViewNode>(std::move(node));
}

}  // namespace wire
}  // namespace zuv
