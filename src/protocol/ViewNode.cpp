#include "protocol/ViewNode.h"

namespace zuv {

ViewNode::NodeList ViewNode::SingleNodeCodec::read(const wire::Object& value,
                                                   const wire::ReadContext& context) {
    return {wire::Codec<ViewNode>::read(value, context)};
}

void ViewNode::SingleNodeCodec::write(wire::WireWriter& out, const NodeList& nodes) {
    if (nodes.empty()) return out.nil();
    wire::Codec<ViewNode>::write(out, *nodes.front());
}

bool ViewNode::operator==(const ViewNode& other) const {
    return view::sameFields(*this, other);
}

}  // namespace zuv

namespace zuv::wire {

ViewNode Codec<ViewNode>::read(const Object& value, const ReadContext& context) {
    return readRecord<ViewNode>(value, context);
}

void Codec<ViewNode>::readInto(const Object& value, ViewNode& out, const ReadContext& context) {
    readFields(value, out, context);
}

void Codec<ViewNode>::write(WireWriter& out, const ViewNode& node) {
    writeRecord(out, node);
}

}  // namespace zuv::wire
