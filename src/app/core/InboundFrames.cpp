#include "app/core/InboundFrames.h"

#include "app/core/DiagnosticNames.h"
#include "app/core/MappingLines.h"
#include "protocol/decoding/FrameDecoder.h"
#include "utils/DebugPrint.h"

namespace zuv {
namespace {

void describeEnvelope(std::ostream& out, const RawMessage& raw) {
    debugPrintTo(out, "Decoded message type:", raw.type);
    if (raw.payload && raw.payload->root) {
        debugPrintTo(out, "Root view type:", rootViewType(*raw.payload->root));
    }
    if (raw.payload && raw.payload->patches) {
        debugPrintTo(out, "Patches count:", raw.payload->patches->size());
    }
}

}  // namespace

void receiveFrame(std::string_view body, std::ostream& out,
                  const std::function<void(ZuvMessage)>& deliver, ViewNodeReuse* reuse) {
    debugPrintTo(out, "Processing message of " + std::to_string(body.size()) + " bytes");
    MappingLines lines(out);
    auto decoded = decodeFrame(
        body, lines, [&out](const RawMessage& raw) { describeEnvelope(out, raw); }, reuse);
    if (const auto* error = std::get_if<FrameError>(&decoded)) {
        debugPrintTo(out, "Failed to process message:", error->text);
        return;
    }
    deliver(std::get<ZuvMessage>(std::move(decoded)));
    debugPrintTo(out, "Message dispatched to handler");
}

}  // namespace zuv
