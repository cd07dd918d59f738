#include "protocol/ViewNodeProps.h"

#include <cmath>

#include "protocol/ViewNode.h"
#include "protocol/ViewNodeEquality.h"
#include "protocol/codec/Wire.h"

namespace zuv::view {
namespace {

// JSON has no NaN or infinity: a map holding one anywhere cannot go through
// it. The scan before this bounds the nesting, so recursion is safe here.
bool holdsNonFiniteNumber(const wire::Value& value) {
    switch (value.kind()) {
        case wire::Kind::float32:
        case wire::Kind::float64:
            return !std::isfinite(value.f64());
        case wire::Kind::array: {
            bool found = false;
            value.forEachElement([&](std::uint32_t, const wire::Value& element) {
                found = holdsNonFiniteNumber(element);
                return !found;
            });
            return found;
        }
        case wire::Kind::map: {
            bool found = false;
            value.forEachEntry([&](const wire::Value&, const wire::Value& entry) {
                found = holdsNonFiniteNumber(entry);
                return !found;
            });
            return found;
        }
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
    const wire::ScannedBody scanned(bytes);  // refuses nesting beyond the frame cap
    if (holdsNonFiniteNumber(scanned.root())) {
        throw wire::ReadError("a NaN or infinite number cannot go through JSON");
    }
    return wire::readRecord<Props>(scanned.root(), wire::ReadContext{wire::Rules::Json});
}

}  // namespace zuv::view

namespace zuv::wire {

void Codec<view::Props>::write(WireWriter& out, const view::Props& props) {
    writeRecord(out, props);
}

}  // namespace zuv::wire
