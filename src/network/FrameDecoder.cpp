#include "network/FrameDecoder.h"

#include "network/MessageMapping.h"
#include "protocol/codec/Wire.h"

namespace zuv {

std::variant<RawMessage, FrameError> readEnvelope(std::string_view body) {
    try {
        return wire::readBody<RawMessage>(body);
    } catch (const wire::ReadError& error) {
        return FrameError{error.what()};
    }
}

std::variant<ZuvMessage, FrameError> decodeFrame(std::string_view body, std::ostream& out,
                                                 const EnvelopeObserver& onEnvelope) {
    // Only the read throws; the mapping never fails.
    try {
        RawMessage raw = wire::readBody<RawMessage>(body);
        if (onEnvelope) onEnvelope(raw);
        return parseMessage(std::move(raw), out);
    } catch (const wire::ReadError& error) {
        return FrameError{error.what()};
    }
}

}  // namespace zuv
