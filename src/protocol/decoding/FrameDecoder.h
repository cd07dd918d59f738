#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "protocol/RawMessage.h"
#include "protocol/ViewNodeReuse.h"
#include "protocol/ZuvMessage.h"
#include "protocol/decoding/MappingNotes.h"

namespace zuv {

// Why a frame body was refused, e.g. "Invalid format: 205 at
// payload.window.width". Nothing of a refused frame is kept.
struct FrameError {
    std::string text;
};

// Reads one frame body as an envelope under the strict frame rules.
std::variant<RawMessage, FrameError> readEnvelope(std::string_view body);

// Sees a read envelope before it is mapped, e.g. to describe it.
using EnvelopeObserver = std::function<void(const RawMessage& envelope)>;

// Reads one frame body and maps it (readEnvelope, then parseMessage telling
// `notes`); `onEnvelope`, when set, is called between the two.
// With `reuse`, nodes sent again unchanged since the last frame that carried
// nodes are the nodes read then (the caller keeps one per connection).
std::variant<ZuvMessage, FrameError> decodeFrame(std::string_view body, MappingNotes& notes,
                                                 const EnvelopeObserver& onEnvelope = {},
                                                 ViewNodeReuse* reuse = nullptr);

}  // namespace zuv
