#include "protocol/ViewNodeProps.h"

#include <cmath>

#include "protocol/ViewNode.h"
#include "protocol/ViewNodeEquality.h"
#include "protocol/codec/Wire.h"

namespace zuv::view {
namespace {

// JSON has no NaN or infinity: a map holding one anywhere cannot go through
// it. The scan before this bounds the nesting, so recursion is safe here.
bool holdsNonFiniteNumber(const wire::Object& value) {
    switch (value.type) {
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64:
            return !std::isfinite(value.via.f64);
        case msgpack::type::ARRAY:
            for (std::uint32_t i = 0; i < value.via.array.size; ++i) {
                if (holdsNonFiniteNumber(value.via.array.ptr[i])) return true;
            }
            return false;
        case msgpack::type::MAP:
            for (std::uint32_t i = 0; i < value.via.map.size; ++i) {
                if (holdsNonFiniteNumber(value.via.map.ptr[i].val)) return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace

namespace {

struct CanonicalSame {
    template <class T>
    static bool same(const T& a, const T& b) {
        return equality::same(a, b);
    }
};

}  // namespace

bool Props::operator==(const Props& other) const {
    return fields().equals<CanonicalSame>(other.fields());
}

const Shared<Props>& emptyProps() {
    static const Shared<Props> empty{Props{}};
    return empty;
}

// Read straight into the shared allocation; a bare node's {} allocates nothing.
Shared<Props> SharedPropsCodec::read(const wire::Object& value, const wire::ReadContext& context) {
    if (!wire::opensMap(value, context) || value.via.map.size == 0) return emptyProps();
    auto props = std::make_shared<Props>();
    wire::readFields(value, *props, context);
    if (props->empty()) return emptyProps();
    return Shared<Props>(std::move(props));
}

void SharedPropsCodec::write(wire::WireWriter& out, const Props& props) {
    wire::Codec<Props>::write(out, props);
}

Props propsFromPlainMap(const PlainMap& values) {
    wire::WireWriter out;
    out.mapHeader(values.size());
    for (const auto& [key, value] : values) {
        out.text(key);
        wire::Codec<PlainValue>::write(out, value);
    }
    const std::string bytes = out.take();
    const wire::UnpackedBody unpacked(bytes);  // refuses nesting beyond the frame cap
    if (holdsNonFiniteNumber(unpacked.root())) {
        throw wire::ReadError("a NaN or infinite number cannot go through JSON");
    }
    return wire::readRecord<Props>(unpacked.root(), wire::ReadContext{wire::Rules::Json});
}

}  // namespace zuv::view

namespace zuv::wire {

view::Props Codec<view::Props>::read(const Object& value, const ReadContext& context) {
    return readRecord<view::Props>(value, context);
}

void Codec<view::Props>::write(WireWriter& out, const view::Props& props) {
    writeRecord(out, props);
}

}  // namespace zuv::wire
