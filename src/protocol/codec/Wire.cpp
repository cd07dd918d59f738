#include "protocol/codec/Wire.h"

#include "protocol/codec/FrameScanner.h"

namespace zuv::wire {
namespace {

// Strings and binary data stay in the body instead of being copied.
bool referenceInPlace(msgpack::type::object_type, std::size_t, void*) {
    return true;
}

}  // namespace

UnpackedBody::UnpackedBody(std::string_view body) {
    const std::size_t size = scanValue(body);
    // The scan already bounded every count and the depth; the limits only
    // back it up.
    const msgpack::unpack_limit limits(size, size, size, size, size, kMaxNestingDepth + 1);
    try {
        handle_ = msgpack::unpack(body.data(), size, referenceInPlace, nullptr, limits);
    } catch (const std::exception& error) {
        throw ReadError(std::string("malformed frame: ") + error.what());
    }
}

}  // namespace zuv::wire
