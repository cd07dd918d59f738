#include "protocol/ViewNode.h"

#include "protocol/ViewTreeReading.h"

namespace zuv {

void ViewNode::SingleNodeCodec::write(wire::WireWriter& out, const NodeList& nodes) {
    if (nodes.empty()) return out.nil();
    wire::Codec<ViewNode>::write(out, *nodes.front());
}

bool ViewNode::operator==(const ViewNode& other) const {
    return view::sameFields(*this, other);
}

}  // namespace zuv

namespace zuv::wire {

void Codec<ViewNode>::write(WireWriter& out, const ViewNode& node) {
    writeRecord(out, node);
}

}  // namespace zuv::wire

// The tree readers for the frame reader, compiled once here.
namespace zuv {
template ViewNode::NodeList ViewNode::SingleNodeCodec::read(const wire::Value&,
                                                            const wire::ReadContext&);
template Shared<view::Props> view::SharedPropsCodec::read(const wire::Value&,
                                                          const wire::ReadContext&);
template view::Props wire::Codec<view::Props>::read(const wire::Value&, const wire::ReadContext&);
template view::MapAnnotationData wire::Codec<view::MapAnnotationData>::read(
    const wire::Value&, const wire::ReadContext&);
template ViewNode wire::Codec<ViewNode>::read(const wire::Value&, const wire::ReadContext&);
template void wire::Codec<ViewNode>::readInto(const wire::Value&, ViewNode&,
                                              const wire::ReadContext&);
template Shared<ViewNode> wire::Codec<Shared<ViewNode>>::read(const wire::Value&,
                                                              const wire::ReadContext&);
}  // namespace zuv
