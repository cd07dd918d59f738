#include "protocol/decoding/FrameDecoder.h"

#include "protocol/codec/Wire.h"
#include "protocol/decoding/MessageMapping.h"

namespace zuv {

std::variant<RawMessage, FrameError> readEnvelope(std::string_view body) {
    try {
        return wire::readBody<RawMessage>(body);
    } catch (const wire::ReadError& error) {
        return FrameError{error.what()};
    }
}

std::variant<ZuvMessage, FrameError> decodeFrame(std::string_view body, MappingNotes& notes,
                                                 const EnvelopeObserver& onEnvelope,
                                                 ViewNodeReuse* reuse) {
    // Only the read throws; the mapping never fails.
    if (reuse) reuse->begin(body);
    try {
        RawMessage raw = wire::readBody<RawMessage>(body, {wire::Rules::Frame, reuse});
        if (reuse) reuse->finish(true);
        if (onEnvelope) onEnvelope(raw);
        return parseMessage(std::move(raw), notes);
    } catch (const wire::ReadError& error) {
        if (reuse) reuse->finish(false);
        return FrameError{error.what()};
    }
}

}  // namespace zuv
