#include "network/MessageMapping.h"

#include <array>
#include <string_view>
#include <utility>

#include "utils/DebugPrint.h"

namespace zuv {
namespace {

using Payload = RawMessage::Payload;
using namespace message;

ZuvMessage render(Payload&& p, std::ostream&) {
    return {RenderPayload{std::move(p.root), std::move(p.statusBar), std::move(p.window),
                          std::move(p.menu), std::move(p.hotkeys), std::move(p.fonts)}};
}

ZuvMessage flatRender(Payload&& p, std::ostream& out) {
    p.root = ViewNode::fromFlatNodes(std::move(p.nodes).value_or(std::vector<FlatViewNode>{}),
                                     p.rootId.value_or("0"),
                                     [&](const std::string& line) { plainPrintTo(out, line); });
    return render(std::move(p), out);
}

ZuvMessage patch(Payload&& p, std::ostream& out) {
    const std::size_t count = p.patches ? p.patches->size() : 0;
    debugPrintTo(out, "parseMessage: parsing patch, patches count =", count);
    return {PatchPayload{std::move(p.patches).value_or(std::vector<Patch>{}),
                         std::move(p.statusBar), std::move(p.window)}};
}

ZuvMessage notify(Payload&& p, std::ostream&) {
    return {NotifyPayload{std::move(p.title).value_or("Notification"), std::move(p.body),
                          std::move(p.subtitle), p.sound, std::move(p.identifier)}};
}

ZuvMessage clipboard(Payload&& p, std::ostream&) {
    return {ClipboardPayload{std::move(p.action).value_or("read"), std::move(p.content),
                             std::move(p.requestId)}};
}

ZuvMessage fileDialog(Payload&& p, std::ostream&) {
    // The panel's options come across as one.
    return {FileDialogPayload{std::move(static_cast<FileDialogOptions&>(p)),
                              std::move(p.action).value_or("pickFiles"),
                              std::move(p.requestId).value_or(""), std::move(p.title)}};
}

ZuvMessage service(Payload&& p, std::ostream&) {
    return {ServicePayload{std::move(p.service).value_or(""), std::move(p.action).value_or(""),
                           std::move(p.requestId).value_or(""), std::move(p.params)}};
}

ZuvMessage action(Payload&& p, std::ostream&) {
    return {ActionPayload{std::move(p.nodeId).value_or(""), std::move(p.action).value_or(""),
                          std::move(p.params)}};
}

ZuvMessage userDefaults(Payload&& p, std::ostream&) {
    return {UserDefaultsPayload{std::move(p.action).value_or("get"), std::move(p.key),
                                std::move(p.value), std::move(p.valueJson), std::move(p.prefix),
                                std::move(p.requestId)}};
}

ZuvMessage notification(Payload&& p, std::ostream&) {
    return {NotificationPayload{std::move(p.action).value_or(""), std::move(p.requestId),
                                std::move(p.notification), std::move(p.notificationId),
                                std::move(p.trigger)}};
}

ZuvMessage settingsRender(Payload&& p, std::ostream&) {
    const auto& window = p.window;
    return {SettingsRenderPayload{std::move(p.title), window ? window->width : std::nullopt,
                                  window ? window->height : std::nullopt,
                                  std::move(p.tabs).value_or(std::vector<SettingsTabPayload>{})}};
}

template <class Kind>
ZuvMessage withoutPayload(Payload&&, std::ostream&) {
    return {Kind{}};
}

struct Route {
    std::string_view type;
    ZuvMessage (*build)(Payload&&, std::ostream&);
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

ZuvMessage parseMessage(RawMessage raw, std::ostream& out) {
    debugPrintTo(out, "parseMessage: type =", raw.type);
    for (const Route& route : kRoutes) {
        if (route.type == raw.type) {
            // Moved once: the payload is a large record.
            if (raw.payload) return route.build(std::move(*raw.payload), out);
            return route.build(Payload{}, out);
        }
    }
    plainPrintTo(out, "Unknown message type: " + raw.type);
    return {Quit{}};
}

}  // namespace zuv
