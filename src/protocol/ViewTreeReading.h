#pragma once

// The readers of the view tree's mutually nested records (a node holds
// properties, properties hold map annotations, annotations hold nodes). They
// are kept out of the record headers so that one file, ViewNode.cpp,
// instantiates them for the frame reader; a test may instantiate them over
// another value source.

#include <memory>

#include "protocol/ViewNode.h"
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

template <class V>
void Codec<ViewNode>::readInto(const V& value, ViewNode& out, const ReadContext& context) {
    readFields(value, out, context);
}

}  // namespace wire
}  // namespace zuv
