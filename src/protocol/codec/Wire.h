#pragma once

// Entry points: a frame body to a record, a record to a frame.

#include <string>
#include <string_view>
#include <vector>

#include "protocol/codec/Framing.h"
#include "protocol/codec/Record.h"

namespace zuv::wire {

// A frame body checked well-formed, ready to be read where it stands. Values
// point into the body, which must outlive it.
class ScannedBody {
  public:
    explicit ScannedBody(std::string_view body);  // throws ReadError
    ~ScannedBody();
    ScannedBody(const ScannedBody&) = delete;
    ScannedBody& operator=(const ScannedBody&) = delete;

    [[nodiscard]] Value root() const {
        return {reinterpret_cast<const std::uint8_t*>(body_.data()), spans_.data(), 0};
    }

  private:
    std::string_view body_;
    std::vector<ContainerSpan> spans_;
};

// Frees the span list the calling thread keeps for its next body: for a
// reading thread that has gone quiet.
void releaseSpareSpans();

// Reads one record from a frame body, under the frame rules unless
// `context` says otherwise. Throws ReadError.
template <WireRecord T>
T readBody(std::string_view body, const ReadContext& context = {}) {
    const ScannedBody scanned(body);
    return readRecord<T>(scanned.root(), context);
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
