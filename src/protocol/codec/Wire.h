#pragma once

// Entry points: a frame body to a record, a record to a frame.

#include <string>
#include <string_view>

#include "protocol/codec/Framing.h"
#include "protocol/codec/Record.h"

namespace zuv::wire {

// The frame body unpacked once checked well-formed; strings point into the
// body, which must outlive it.
class UnpackedBody {
  public:
    explicit UnpackedBody(std::string_view body);  // throws ReadError

    [[nodiscard]] const Object& root() const { return handle_.get(); }

  private:
    msgpack::object_handle handle_;
};

// Reads one record from a frame body under the frame rules. Throws ReadError.
template <WireRecord T>
T readBody(std::string_view body) {
    const UnpackedBody unpacked(body);
    return readRecord<T>(unpacked.root(), ReadContext{Rules::Frame});
}

// Room that most replies fit in, so writing one grows the buffer at most once.
inline constexpr std::size_t kTypicalReplySize = 512;

// Writes one record as a MessagePack map (no length prefix).
template <WireRecord T>
std::string writeBody(const T& record) {
    WireWriter out;
    out.bytes().reserve(kTypicalReplySize);
    writeRecord(out, record);
    return out.take();
}

// Writes one record as a whole frame: its length prefix, then the map.
template <WireRecord T>
std::string writeFrame(const T& record) {
    return framed(writeBody(record));
}

}  // namespace zuv::wire
