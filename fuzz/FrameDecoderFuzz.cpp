// Any bytes as a frame body: decoding must end in a message or an error,
// without a crash, undefined behaviour or an allocation beyond the body's
// size. A body that decodes must also survive our own writer: what we write
// from it reads back. Every tree a decoded frame brings is then built into a
// description and laid out, which must end too, in bounded time and memory.
// Read again with the nodes of the inputs before at hand, a body must give
// the same answer and the same tree.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "app/core/MappingLines.h"
#include "protocol/codec/Wire.h"
#include "protocol/decoding/FrameDecoder.h"
#include "ui/rendering/DynamicView.h"

#include "kit/layout/LayoutEngine.h"

#include <QGuiApplication>

namespace {

// A popover-sized area, as the runtime lays out its window.
constexpr QSizeF kLayoutSize{400, 600};

void buildAndLayOut(const zuv::ViewNode& root) {
    const zuv::kit::View view =
        zuv::ui::DynamicView(root, [](const std::string&, const std::string&) {}).body();
    zuv::kit::LayoutEngine().layout(view, kLayoutSize);
}

void buildTrees(const zuv::ZuvMessage& message) {
    if (const auto* render = message.as<zuv::ZuvMessage::RenderPayload>()) {
        if (render->root) buildAndLayOut(*render->root);
    } else if (const auto* settings = message.as<zuv::ZuvMessage::SettingsRenderPayload>()) {
        for (const auto& tab : settings->tabs) {
            if (tab.content) buildAndLayOut(*tab.content);
        }
    }
}

std::string writtenRoot(const std::variant<zuv::ZuvMessage, zuv::FrameError>& decoded) {
    const auto* message = std::get_if<zuv::ZuvMessage>(&decoded);
    const auto* render = message ? message->as<zuv::ZuvMessage::RenderPayload>() : nullptr;
    if (render == nullptr || !render->root) return {};
    zuv::wire::WireWriter out;
    zuv::wire::Codec<zuv::ViewNode>::write(out, *render->root);
    return out.take();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Text measures need fonts, which need a GUI application; no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt's font caches outlive a static application at exit.
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::ostream discard(nullptr);  // the mapping's lines go nowhere
    static zuv::MappingLines lines(discard);
    const std::string_view body(reinterpret_cast<const char*>(data), size);

    auto envelope = zuv::readEnvelope(body);
    const auto* raw = std::get_if<zuv::RawMessage>(&envelope);
    if (raw == nullptr) return 0;

    const std::string written = zuv::wire::writeBody(*raw);
    if (!std::holds_alternative<zuv::RawMessage>(zuv::readEnvelope(written))) __builtin_trap();

    const auto decoded = zuv::decodeFrame(body, lines);
    if (const auto* message = std::get_if<zuv::ZuvMessage>(&decoded)) buildTrees(*message);

    static zuv::ViewNodeReuse reuse;
    const auto reread = zuv::decodeFrame(body, lines, {}, &reuse);
    if (reread.index() != decoded.index() || writtenRoot(reread) != writtenRoot(decoded)) {
        __builtin_trap();
    }
    return 0;
}
