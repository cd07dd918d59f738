#include "protocol/codec/Wire.h"

#include <cstdint>
#include <utility>

#include "protocol/codec/FrameScanner.h"

namespace zuv::wire {
namespace {

// One span list per thread, handed from body to body: a large frame's list
// is allocated once, not once per frame. A body read while another is open
// on the same thread simply starts a list of its own.
std::vector<ContainerSpan>& spareSpans() {
    thread_local std::vector<ContainerSpan> spare;
    return spare;
}

}  // namespace

void releaseSpareSpans() {
    std::vector<ContainerSpan>().swap(spareSpans());
}

ScannedBody::ScannedBody(std::string_view body)
    : body_(body), spans_(std::exchange(spareSpans(), {})) {
    // Spans count in 32 bits; frames are capped far below this.
    if (body.size() > UINT32_MAX) throw ReadError("malformed frame: longer than 4 GiB");
    scanValue(body, spans_);
}

ScannedBody::~ScannedBody() {
    if (spans_.capacity() > spareSpans().capacity()) spareSpans() = std::move(spans_);
}

}  // namespace zuv::wire
