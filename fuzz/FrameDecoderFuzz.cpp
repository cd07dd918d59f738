// Any bytes as a frame body: decoding must end in a message or an error,
// without a crash, undefined behaviour or an allocation beyond the body's
// size. A body that decodes must also survive our own writer: what we write
// from it reads back.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <variant>

#include "network/FrameDecoder.h"
#include "protocol/codec/Wire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::ostream discard(nullptr);  // the mapping's lines go nowhere
    const std::string_view body(reinterpret_cast<const char*>(data), size);

    auto envelope = zuv::readEnvelope(body);
    const auto* raw = std::get_if<zuv::RawMessage>(&envelope);
    if (raw == nullptr) return 0;

    const std::string written = zuv::wire::writeBody(*raw);
    if (!std::holds_alternative<zuv::RawMessage>(zuv::readEnvelope(written))) __builtin_trap();

    zuv::decodeFrame(body, discard);
    return 0;
}
