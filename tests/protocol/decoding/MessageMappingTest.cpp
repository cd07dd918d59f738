// From a decoded frame to the typed message: each kind's record, its
// defaults (absent versus empty text), and what it tells on the way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/decoding/FrameDecoder.h"
#include "protocol/decoding/MessageMapping.h"
#include "support/MsgpackBuilder.h"
#include "support/RecordedMappingNotes.h"

namespace zuv {
namespace {

using testing::Mp;
using testing::RecordedMappingNotes;
using Texts = std::vector<std::string>;

struct Mapped {
    ZuvMessage message;
    RecordedMappingNotes notes;
};

Mapped mapFrame(const Mp& frame) {
    RecordedMappingNotes notes;
    auto result = decodeFrame(frame.bytes(), notes);
    if (auto* error = std::get_if<FrameError>(&result)) {
        ADD_FAILURE() << "refused: " << error->text;
        return {};
    }
    return {std::get<ZuvMessage>(std::move(result)), std::move(notes)};
}

template <class Payload>
Payload mapAs(const Mp& frame) {
    const Mapped mapped = mapFrame(frame);
    const Payload* payload = mapped.message.as<Payload>();
    EXPECT_NE(payload, nullptr) << "mapped to kind " << mapped.message.kind.index();
    return payload ? *payload : Payload{};
}

Mp message(std::string_view type, std::initializer_list<std::pair<std::string_view, Mp>> payload) {
    return Mp::map({{"type", std::string(type)}, {"payload", Mp::map(payload)}});
}
Mp bare(std::string_view type) {
    return Mp::map({{"type", std::string(type)}});
}

TEST(MessageMapping, EachTypeTextSelectsItsKind) {
    const struct {
        std::string_view type;
        std::size_t kind;
    } cases[] = {
        {"render", 0},         {"flatRender", 0}, {"patch", 1},          {"notify", 2},
        {"notification", 3},   {"clipboard", 4},  {"fileDialog", 5},     {"userDefaults", 6},
        {"service", 7},        {"action", 8},     {"settingsRender", 9}, {"settingsOpen", 10},
        {"settingsClose", 11}, {"quit", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type));
        EXPECT_EQ(mapFrame(bare(c.type)).message.kind.index(), c.kind);
    }
}

TEST(MessageMapping, TellsTheTypeOfEveryMessage) {
    const Mapped known = mapFrame(bare("clipboard"));
    EXPECT_EQ(known.notes.types, Texts{"clipboard"});
    EXPECT_TRUE(known.notes.unknownTypes.empty());
    const Mapped unknown = mapFrame(bare("a\"b\\c\nd"));
    EXPECT_EQ(unknown.notes.types, Texts{"a\"b\\c\nd"});
    EXPECT_EQ(unknown.notes.unknownTypes, Texts{"a\"b\\c\nd"});
}

TEST(MessageMapping, UnknownTypesBecomeQuitAndAreTold) {
    for (const std::string_view type : {"Render", "", "quit ", "flatrender"}) {
        SCOPED_TRACE(std::string(type));
        const Mapped mapped =
            mapFrame(message(type, {{"root", Mp::map({{"id", "0"}, {"type", "Text"}})}}));
        EXPECT_NE(mapped.message.as<ZuvMessage::Quit>(), nullptr);
        EXPECT_EQ(mapped.notes.types, Texts{std::string(type)});
        EXPECT_EQ(mapped.notes.unknownTypes, Texts{std::string(type)});
    }
}

TEST(MessageMapping, PatchTellsItsCountAndDefaultsToNoPatches) {
    using Counts = std::vector<std::size_t>;
    const Mapped noPayload = mapFrame(bare("patch"));
    EXPECT_EQ(noPayload.notes.types, Texts{"patch"});
    EXPECT_EQ(noPayload.notes.patchCounts, Counts{0});
    EXPECT_TRUE(noPayload.message.as<ZuvMessage::PatchPayload>()->patches.empty());
    EXPECT_EQ(mapFrame(message("patch", {})).notes.patchCounts, Counts{0});

    const Mp patches = Mp::list(
        {Mp::map({{"op", "remove"}, {"id", "a"}}), Mp::map({{"op", "props"}, {"id", "b"}})});
    const Mapped two = mapFrame(message("patch", {{"patches", patches},
                                                  {"statusBar", Mp::map({{"title", "3"}})},
                                                  {"window", Mp::map({{"width", 200.0}})}}));
    EXPECT_EQ(two.notes.patchCounts, Counts{2});
    const auto& patch = *two.message.as<ZuvMessage::PatchPayload>();
    EXPECT_EQ(patch.patches.size(), 2u);
    EXPECT_EQ(patch.statusBar->title, "3");
    EXPECT_EQ(patch.window, (WindowConfig{200.0, std::nullopt}));
}

TEST(MessageMapping, RenderCopiesItsFieldsAndFlatRenderWithoutNodesHasNoRoot) {
    const Mp shared = Mp::map({{"title", "CPU"}});
    const auto render = mapAs<ZuvMessage::RenderPayload>(
        message("render", {{"root", Mp::map({{"id", "0"}, {"type", "Text"}})},
                           {"statusBar", shared},
                           {"window", Mp::map({{"width", 300.0}, {"height", 200.0}})},
                           {"hotkeys", Mp::list({"cmd+k"})},
                           {"fonts", Mp::map({})},
                           {"title", "ignored"}}));
    EXPECT_TRUE(render.root);
    EXPECT_EQ(render.statusBar->title, "CPU");
    EXPECT_EQ(render.window, (WindowConfig{300.0, 200.0}));
    EXPECT_EQ(render.hotkeys, std::vector<std::string>{"cmd+k"});
    EXPECT_EQ(render.fonts, (std::map<std::string, std::string>{})) << "empty, not absent";
    EXPECT_FALSE(render.menu);

    EXPECT_EQ(mapAs<ZuvMessage::RenderPayload>(bare("render")), ZuvMessage::RenderPayload{});

    for (const Mp& frame : {bare("flatRender"), message("flatRender", {{"nodes", Mp::list({})}}),
                            message("flatRender", {{"nodes", Mp::list({})}, {"rootId", "x"}})}) {
        EXPECT_FALSE(mapAs<ZuvMessage::RenderPayload>(frame).root);
    }
    const auto flat = mapAs<ZuvMessage::RenderPayload>(
        message("flatRender", {{"statusBar", shared}, {"hotkeys", Mp::list({})}}));
    EXPECT_EQ(flat.statusBar->title, "CPU");
    EXPECT_EQ(flat.hotkeys, std::vector<std::string>{});
}

TEST(MessageMapping, FlatRenderRootsTheTreeAtNodeZeroUnlessTold) {
    const Mp nodes = Mp::list({Mp::map({{"id", "x"}, {"type", "Text"}, {"props", Mp::map({})}}),
                               Mp::map({{"id", "0"},
                                        {"type", "VStack"},
                                        {"props", Mp::map({})},
                                        {"childIds", Mp::list({"x"})}})});
    const auto byDefault =
        mapAs<ZuvMessage::RenderPayload>(message("flatRender", {{"nodes", nodes}}));
    ASSERT_TRUE(byDefault.root);
    EXPECT_EQ(byDefault.root->id, "0");
    ASSERT_TRUE(byDefault.root->children);
    EXPECT_EQ(byDefault.root->children->size(), 1u);

    const auto named = mapAs<ZuvMessage::RenderPayload>(
        message("flatRender", {{"nodes", nodes}, {"rootId", "x"}}));
    ASSERT_TRUE(named.root);
    EXPECT_EQ(named.root->id, "x");
    EXPECT_FALSE(
        mapAs<ZuvMessage::RenderPayload>(message("flatRender", {{"nodes", nodes}, {"rootId", "y"}}))
            .root);
}

TEST(MessageMapping, NotifyDefaultsOnlyAnAbsentTitle) {
    const auto absent = mapAs<ZuvMessage::NotifyPayload>(bare("notify"));
    EXPECT_EQ(absent.title, "Notification");
    EXPECT_FALSE(absent.body || absent.subtitle || absent.sound || absent.identifier);
    EXPECT_EQ(mapAs<ZuvMessage::NotifyPayload>(message("notify", {{"title", ""}})).title, "");
    const auto full = mapAs<ZuvMessage::NotifyPayload>(message(
        "notify",
        {{"title", "T"}, {"body", "B"}, {"subtitle", "S"}, {"sound", false}, {"identifier", "i"}}));
    EXPECT_EQ(full, (ZuvMessage::NotifyPayload{"T", "B", "S", false, "i"}));
}

TEST(MessageMapping, NotificationCopiesItsRecords) {
    const auto empty = mapAs<ZuvMessage::NotificationPayload>(bare("notification"));
    EXPECT_EQ(empty, ZuvMessage::NotificationPayload{});
    const auto full = mapAs<ZuvMessage::NotificationPayload>(
        message("notification", {{"action", "schedule"},
                                 {"requestId", "r"},
                                 {"notification", Mp::map({{"id", "n"}, {"title", "T"}})},
                                 {"notificationId", "n"},
                                 {"trigger", Mp::map({{"type", "date"}})}}));
    EXPECT_EQ(full.action, "schedule");
    EXPECT_EQ(full.requestId, "r");
    EXPECT_EQ(full.notification->id, "n");
    EXPECT_EQ(full.notificationId, "n");
    EXPECT_EQ(full.trigger->type, "date");
}

TEST(MessageMapping, ClipboardDefaultsToRead) {
    const auto absent = mapAs<ZuvMessage::ClipboardPayload>(bare("clipboard"));
    EXPECT_EQ(absent.action, "read");
    EXPECT_FALSE(absent.content || absent.requestId);
    const auto contentOnly = mapAs<ZuvMessage::ClipboardPayload>(message(
        "clipboard", {{"content", "x"}, {"root", Mp::map({{"id", "0"}, {"type", "Text"}})}}));
    EXPECT_EQ(contentOnly.action, "read");
    EXPECT_EQ(contentOnly.content, "x");
    EXPECT_EQ(mapAs<ZuvMessage::ClipboardPayload>(message("clipboard", {{"action", ""}})).action,
              "")
        << "a present empty action stays empty";
}

TEST(MessageMapping, FileDialogDefaultsItsActionAndRequestIdOnly) {
    const auto empty = mapAs<ZuvMessage::FileDialogPayload>(message("fileDialog", {}));
    EXPECT_EQ(empty.action, "pickFiles");
    EXPECT_EQ(empty.requestId, "");
    EXPECT_FALSE(empty.title || empty.message || empty.buttonLabel || empty.directory ||
                 empty.showsHiddenFiles || empty.resolvesAliases || empty.multiple ||
                 empty.extensions || empty.uttypes || empty.allowsOtherFileTypes ||
                 empty.treatsPackagesAsDirectories || empty.canCreateDirectories ||
                 empty.filename || empty.nameFieldLabel || empty.showsTagField);

    const auto full = mapAs<ZuvMessage::FileDialogPayload>(
        message("fileDialog", {{"action", "saveFile"},
                               {"requestId", "r"},
                               {"title", "Save"},
                               {"message", "Where?"},
                               {"buttonLabel", "Go"},
                               {"directory", "/tmp"},
                               {"showsHiddenFiles", true},
                               {"resolvesAliases", false},
                               {"multiple", true},
                               {"extensions", Mp::list({"txt"})},
                               {"uttypes", Mp::list({"public.text"})},
                               {"allowsOtherFileTypes", true},
                               {"treatsPackagesAsDirectories", false},
                               {"canCreateDirectories", true},
                               {"filename", "a.txt"},
                               {"nameFieldLabel", "Name"},
                               {"showsTagField", true}}));
    EXPECT_EQ(full.action, "saveFile");
    EXPECT_EQ(full.requestId, "r");
    EXPECT_EQ(full.title, "Save");
    EXPECT_EQ(full.message, "Where?");
    EXPECT_EQ(full.buttonLabel, "Go");
    EXPECT_EQ(full.directory, "/tmp");
    EXPECT_EQ(full.showsHiddenFiles, true);
    EXPECT_EQ(full.resolvesAliases, false);
    EXPECT_EQ(full.multiple, true);
    EXPECT_EQ(full.extensions, std::vector<std::string>{"txt"});
    EXPECT_EQ(full.uttypes, std::vector<std::string>{"public.text"});
    EXPECT_EQ(full.allowsOtherFileTypes, true);
    EXPECT_EQ(full.treatsPackagesAsDirectories, false);
    EXPECT_EQ(full.canCreateDirectories, true);
    EXPECT_EQ(full.filename, "a.txt");
    EXPECT_EQ(full.nameFieldLabel, "Name");
    EXPECT_EQ(full.showsTagField, true);
}

TEST(MessageMapping, UserDefaultsDefaultsToGet) {
    const auto absent = mapAs<ZuvMessage::UserDefaultsPayload>(bare("userDefaults"));
    EXPECT_EQ(absent.action, "get");
    EXPECT_FALSE(absent.key || absent.value || absent.valueJson || absent.prefix ||
                 absent.requestId);
    const auto json = mapAs<ZuvMessage::UserDefaultsPayload>(
        message("userDefaults", {{"action", "set"}, {"key", "k"}, {"valueJson", "[1]"}}));
    EXPECT_FALSE(json.value);
    EXPECT_EQ(json.valueJson, "[1]");
    const auto value = mapAs<ZuvMessage::UserDefaultsPayload>(message(
        "userDefaults", {{"value", Mp::list({1, "a"})}, {"prefix", "p"}, {"requestId", "r"}}));
    EXPECT_EQ(value.value->value, (PlainList{std::int64_t(1), "a"}));
    EXPECT_EQ(value.prefix, "p");
    EXPECT_EQ(value.requestId, "r");
}

TEST(MessageMapping, ServiceDefaultsToEmptyTextsAndKeepsParamsAbsent) {
    const auto battery =
        mapAs<ZuvMessage::ServicePayload>(message("service", {{"service", "battery"}}));
    EXPECT_EQ(battery.service, "battery");
    EXPECT_EQ(battery.action, "");
    EXPECT_EQ(battery.requestId, "");
    EXPECT_FALSE(battery.params);
    const auto emptyParams =
        mapAs<ZuvMessage::ServicePayload>(message("service", {{"params", Mp::map({})}}));
    ASSERT_TRUE(emptyParams.params);
    EXPECT_TRUE(emptyParams.params->empty());
    const auto full = mapAs<ZuvMessage::ServicePayload>(
        message("service", {{"service", "keychain"},
                            {"action", "get"},
                            {"requestId", "k1"},
                            {"params", Mp::map({{"account", "me"}, {"n", nullptr}})}}));
    EXPECT_EQ(full.action, "get");
    EXPECT_EQ(full.requestId, "k1");
    EXPECT_EQ(*full.params->at("account").value.get<std::string>(), "me");
    EXPECT_TRUE(full.params->at("n").value.isNull());
}

TEST(MessageMapping, ActionDefaultsToEmptyTexts) {
    const auto bareAction = mapAs<ZuvMessage::ActionPayload>(bare("action"));
    EXPECT_EQ(bareAction.nodeId, "");
    EXPECT_EQ(bareAction.action, "");
    EXPECT_FALSE(bareAction.params);
    const auto noNode = mapAs<ZuvMessage::ActionPayload>(
        message("action", {{"action", "reload"}, {"params", Mp::map({{"hard", true}})}}));
    EXPECT_EQ(noNode.nodeId, "");
    EXPECT_EQ(noNode.action, "reload");
    EXPECT_EQ(*noNode.params->at("hard").value.get<bool>(), true);
}

TEST(MessageMapping, SettingsRenderTakesItsSizeFromTheWindowRecord) {
    const auto sized = mapAs<ZuvMessage::SettingsRenderPayload>(
        message("settingsRender", {{"window", Mp::map({{"width", 400.0}})}}));
    EXPECT_EQ(sized, (ZuvMessage::SettingsRenderPayload{std::nullopt, 400.0, std::nullopt, {}}));
    EXPECT_EQ(mapAs<ZuvMessage::SettingsRenderPayload>(bare("settingsRender")),
              ZuvMessage::SettingsRenderPayload{});
    const auto full = mapAs<ZuvMessage::SettingsRenderPayload>(
        message("settingsRender", {{"title", "Prefs"},
                                   {"window", Mp::map({{"width", 500.0}, {"height", 300.0}})},
                                   {"tabs", Mp::list({Mp::map({{"title", "General"}})})}}));
    EXPECT_EQ(full.title, "Prefs");
    EXPECT_EQ(full.width, 500.0);
    EXPECT_EQ(full.height, 300.0);
    EXPECT_EQ(full.tabs.size(), 1u);
}

TEST(MessageMapping, KindsWithoutPayloadIgnoreIt) {
    const Mp payload = Mp::map({{"title", "x"}, {"action", "y"}});
    EXPECT_NE(
        mapFrame(message("settingsOpen", {{"title", "x"}})).message.as<ZuvMessage::SettingsOpen>(),
        nullptr);
    EXPECT_NE(mapFrame(Mp::map({{"type", "settingsClose"}, {"payload", payload}}))
                  .message.as<ZuvMessage::SettingsClose>(),
              nullptr);
    const Mapped quit = mapFrame(Mp::map({{"type", "quit"}, {"payload", payload}}));
    EXPECT_NE(quit.message.as<ZuvMessage::Quit>(), nullptr);
    EXPECT_EQ(quit.notes.types, Texts{"quit"});
    EXPECT_TRUE(quit.notes.unknownTypes.empty());
}

TEST(MessageMapping, MapsAnEnvelopeBuiltInMemory) {
    RawMessage raw;
    raw.type = "clipboard";
    raw.payload.emplace();
    raw.payload->action = "write";
    raw.payload->content = "hello";
    RecordedMappingNotes notes;
    const ZuvMessage message = parseMessage(std::move(raw), notes);
    ASSERT_NE(message.as<ZuvMessage::ClipboardPayload>(), nullptr);
    EXPECT_EQ(message.as<ZuvMessage::ClipboardPayload>()->content, "hello");
}

}  // namespace
}  // namespace zuv
