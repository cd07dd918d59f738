#include "protocol/decoding/MessageMapping.h"

#include <array>
#include <string_view>
#include <utility>

namespace zuv {
namespace {

using Payload = RawMessage::Payload;
using namespace message;

ZuvMessage render(Payload&& p, MappingNotes&) {
    return {RenderPayload{std::move(p.root), std::move(p.statusBar), std::move(p.window),
                          std::move(p.menu), std::move(p.hotkeys), std::move(p.fonts)}};
}

ZuvMessage flatRender(Payload&& p, MappingNotes& notes) {
    p.root = ViewNode::fromFlatNodes(std::move(p.nodes).value_or(std::vector<FlatViewNode>{}),
                                     p.rootId.value_or("0"),
                                     [&](const std::string& line) { notes.flatTreeRefused(line); });
    return render(std::move(p), notes);
}

ZuvMessage patch(Payload&& p, MappingNotes& notes) {
    const std::size_t count = p.patches ? p.patches->size() : 0;
    notes.patchesCounted(count);
    return {PatchPayload{std::move(p.patches).value_or(std::vector<Patch>{}),
                         std::move(p.statusBar), std::move(p.window)}};
}

ZuvMessage notify(Payload&& p, MappingNotes&) {
    return {NotifyPayload{std::move(p.title).value_or("Notification"), std::move(p.body),
                          std::move(p.subtitle), p.sound, std::move(p.identifier)}};
}

ZuvMessage clipboard(Payload&& p, MappingNotes&) {
    return {ClipboardPayload{std::move(p.action).value_or("read"), std::move(p.content),
                             std::move(p.requestId)}};
}

ZuvMessage fileDialog(Payload&& p, MappingNotes&) {
    // The panel's options come across as one.
    return {FileDialogPayload{std::move(static_cast<FileDialogOptions&>(p)),
                              std::move(p.action).value_or("pickFiles"),
                              std::move(p.requestId).value_or(""), std::move(p.title)}};
}

ZuvMessage service(Payload&& p, MappingNotes&) {
    return {ServicePayload{std::move(p.service).value_or(""), std::move(p.action).value_or(""),
                           std::move(p.requestId).value_or(""), std::move(p.params)}};
}

ZuvMessage action(Payload&& p, MappingNotes&) {
    return {ActionPayload{std::move(p.nodeId).value_or(""), std::move(p.action).value_or(""),
                          std::move(p.params)}};
}

ZuvMessage userDefaults(Payload&& p, MappingNotes&) {
    return {UserDefaultsPayload{std::move(p.action).value_or("get"), std::move(p.key),
                                std::move(p.value), std::move(p.valueJson), std::move(p.prefix),
                                std::move(p.requestId)}};
}

ZuvMessage notification(Payload&& p, MappingNotes&) {
    return {NotificationPayload{std::move(p.action).value_or(""), std::move(p.requestId),
                                std::move(p.notification), std::move(p.notificationId),
                                std::move(p.trigger)}};
}

ZuvMessage settingsRender(Payload&& p, MappingNotes&) {
    const auto& window = p.window;
    return {SettingsRenderPayload{std::move(p.title), window ? window->width : std::nullopt,
                                  window ? window->height : std::nullopt,
                                  std::move(p.tabs).value_or(std::vector<SettingsTabPayload>{})}};
}

template <class Kind>
ZuvMessage withoutPayload(Payload&&, MappingNotes&) {
    return {Kind{}};
}

struct Route {
    std::string_view type;
    ZuvMessage (*build)(Payload&&, MappingNotes&);
};

// The fourteen type texts, compared exactly in this order.
constexpr std::array<Route, 14> kRoutes{{
    {"render", render},
    {"flatRender", flatRender},
    {"patch", patch},
    {"notify", notify},
    {"clipboard", clipboard},
    {"fileDialog", fileDialog},
    {"service", service},
    {"action", action},
    {"userDefaults", userDefaults},
    {"notification", notification},
    {"settingsRender", settingsRender},
    {"settingsOpen", withoutPayload<SettingsOpen>},
    {"settingsClose", withoutPayload<SettingsClose>},
    {"quit", withoutPayload<Quit>},
}};

}  // namespace

ZuvMessage parseMessage(RawMessage raw, MappingNotes& notes) {
    notes.typeRead(raw.type);
    for (const Route& route : kRoutes) {
        if (route.type == raw.type) {
            // Moved once: the payload is a large record.
            if (raw.payload) return route.build(std::move(*raw.payload), notes);
            return route.build(Payload{}, notes);
        }
    }
    notes.typeUnknown(raw.type);
    return {Quit{}};
}

}  // namespace zuv
