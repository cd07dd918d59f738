// The envelope and the records it reads: which frames decode, what they hold,
// and which are refused.

#include <gtest/gtest.h>

#include <msgpack.hpp>

#include "protocol/RawMessage.h"
#include "protocol/RequestRecords.h"
#include "protocol/codec/Wire.h"
#include "support/MsgpackBuilder.h"

namespace zuv {
namespace {

using testing::Mp;
using Payload = RawMessage::Payload;

RawMessage read(const Mp& frame) {
    return wire::readBody<RawMessage>(frame.bytes());
}

Payload readPayload(std::initializer_list<std::pair<std::string_view, Mp>> fields) {
    RawMessage raw = read(Mp::map({{"type", "render"}, {"payload", Mp::map(fields)}}));
    EXPECT_TRUE(raw.payload.has_value());
    return raw.payload.value_or(Payload{});
}

std::string refusal(const Mp& frame) {
    try {
        read(frame);
    } catch (const wire::ReadError& error) {
        return error.what();
    }
    return "<accepted>";
}

std::string payloadRefusal(std::initializer_list<std::pair<std::string_view, Mp>> fields) {
    return refusal(Mp::map({{"type", "render"}, {"payload", Mp::map(fields)}}));
}

TEST(Envelope, PayloadIsAbsentWhenMissingOrNil) {
    const RawMessage quit = read(Mp::map({{"type", "quit"}}));
    EXPECT_EQ(quit.type, "quit");
    EXPECT_FALSE(quit.payload);
    EXPECT_FALSE(read(Mp::map({{"type", "render"}, {"payload", nullptr}})).payload);
    // A payload that is not a map reads as a map without keys: present, all absent.
    EXPECT_TRUE(read(Mp::map({{"type", "render"}, {"payload", 5}})).payload);
}

TEST(Envelope, TypeIsRequiredText) {
    EXPECT_EQ(refusal(Mp::map({{"payload", Mp::map({})}})), "missing required key at type");
    EXPECT_EQ(refusal(Mp::map({{"type", 5}})), "Invalid format for String length: 5 at type");
    EXPECT_EQ(refusal(Mp::map({{"type", nullptr}})),
              "Invalid format for String length: 192 at type");
    EXPECT_EQ(read(Mp::map({{"type", "Render"}})).type, "Render") << "any text is read";
}

TEST(Envelope, UndeclaredKeysAreIgnored) {
    const RawMessage raw = read(Mp::map({{"type", "clipboard"},
                                         {"payload", Mp::map({{"action", "read"}, {"extra", 1}})},
                                         {"other", Mp::list({1})}}));
    EXPECT_EQ(raw.payload->action, "read");
}

TEST(Envelope, FieldsOfTheWrongEncodingRejectTheFrame) {
    EXPECT_EQ(payloadRefusal({{"sound", 1}}), "Invalid format: 1 at payload.sound");
    EXPECT_EQ(readPayload({{"sound", true}}).sound, true);
    EXPECT_EQ(payloadRefusal({{"window", Mp::map({{"width", 300}})}}),
              "Invalid format: 205 at payload.window.width");
    EXPECT_EQ(payloadRefusal({{"window", Mp::map({{"width", Mp::float32(300)}})}}),
              "Invalid format: 202 at payload.window.width");
    EXPECT_EQ(readPayload({{"window", Mp::map({{"width", 300.0}})}}).window,
              (WindowConfig{300.0, std::nullopt}));
    EXPECT_EQ(payloadRefusal({{"requestId", 7}}),
              "Invalid format for String length: 7 at payload.requestId");
    EXPECT_FALSE(readPayload({{"requestId", nullptr}}).requestId);
    EXPECT_EQ(payloadRefusal({{"hotkeys", Mp::list({"cmd+k", 5})}}),
              "Invalid format for String length: 5 at payload.hotkeys[1]");
    EXPECT_EQ(payloadRefusal({{"requestId", Mp::raw("\xa2\xc3\x28")}}),
              "Couldn't decode string with UTF-8 encoding at payload.requestId");
    EXPECT_EQ(payloadRefusal({{"fonts", Mp::map({{"Mono", nullptr}})}}),
              "Invalid format for String length: 192 at payload.fonts.Mono");
}

TEST(Envelope, NonListsAndNonMapsReadEmpty) {
    const Payload p = readPayload({{"hotkeys", "cmd+k"},
                                   {"statusBar", 5},
                                   {"fonts", Mp::list({})},
                                   {"extensions", Mp::map({})},
                                   {"params", "x"}});
    EXPECT_EQ(p.hotkeys, std::vector<std::string>{});
    EXPECT_EQ(p.statusBar, StatusBarConfig{});
    EXPECT_EQ(p.fonts, (std::map<std::string, std::string>{}));
    EXPECT_EQ(p.extensions, std::vector<std::string>{});
    ASSERT_TRUE(p.params);
    EXPECT_TRUE(p.params->empty());
}

TEST(Envelope, TheLaterOfTwoEqualKeysWins) {
    // {"type": "notify", "payload": {"title": "first", "title": "second"}}
    const std::string twoTitles = "\x82" + Mp("title").bytes() + Mp("first").bytes() +
                                  Mp("title").bytes() + Mp("second").bytes();
    const Mp frame = Mp::map({{"type", "notify"}, {"payload", Mp::raw(twoTitles)}});
    EXPECT_EQ(read(frame).payload->title, "second");
}

TEST(Envelope, StatusBarAndWindowRecords) {
    EXPECT_EQ(readPayload({{"statusBar", Mp::map({})}}).statusBar, StatusBarConfig{});
    EXPECT_EQ(readPayload({{"statusBar", Mp::map({{"title", "CPU"}})}}).statusBar->title, "CPU");
    EXPECT_EQ(payloadRefusal({{"statusBar", Mp::map({{"title", 1}})}}),
              "Invalid format for String length: 1 at payload.statusBar.title");
    EXPECT_EQ(readPayload({{"window", Mp::map({{"height", 200.0}})}}).window,
              (WindowConfig{std::nullopt, 200.0}));
}

TEST(Envelope, EveryPayloadKeyIsReadAndWrittenBack) {
    const Mp notification = Mp::map({{"id", "n1"}, {"title", "Hi"}});
    const Mp trigger = Mp::map({{"type", "interval"}, {"interval", 60.0}});
    const Mp payload = Mp::map({
        {"root", Mp::map({{"id", "0"}, {"type", "Text"}})},
        {"nodes", Mp::list({Mp::map({{"id", "0"}, {"type", "Text"}, {"props", Mp::map({})}})})},
        {"rootId", "0"},
        {"menu", Mp::list({Mp::map({{"id", "m"}})})},
        {"hotkeys", Mp::list({"cmd+k"})},
        {"fonts", Mp::map({{"Mono", "/fonts/mono.ttf"}})},
        {"patches", Mp::list({Mp::map({{"op", "remove"}, {"id", "a"}})})},
        {"title", "t"},
        {"body", "b"},
        {"subtitle", "s"},
        {"sound", false},
        {"identifier", "i"},
        {"action", "a"},
        {"content", "c"},
        {"requestId", "r"},
        {"message", "m"},
        {"buttonLabel", "OK"},
        {"directory", "/tmp"},
        {"showsHiddenFiles", true},
        {"resolvesAliases", true},
        {"multiple", true},
        {"extensions", Mp::list({"txt"})},
        {"uttypes", Mp::list({"public.text"})},
        {"allowsOtherFileTypes", false},
        {"treatsPackagesAsDirectories", false},
        {"canCreateDirectories", true},
        {"filename", "f.txt"},
        {"nameFieldLabel", "Name:"},
        {"showsTagField", false},
        {"key", "k"},
        {"value", Mp::list({1, 2.5})},
        {"valueJson", "[1]"},
        {"prefix", "p"},
        {"service", "battery"},
        {"params", Mp::map({{"reason", "test"}})},
        {"nodeId", "n"},
        {"tabs", Mp::list({Mp::map({{"title", "General"}})})},
        {"notification", notification},
        {"notificationId", "n1"},
        {"trigger", trigger},
        {"statusBar", Mp::map({{"icon", "star"}, {"title", "x"}})},
        {"window", Mp::map({{"width", 300.0}, {"height", 200.0}})},
    });
    const RawMessage raw = read(Mp::map({{"type", "render"}, {"payload", payload}}));
    const std::string written = wire::writeBody(raw);
    // The writer mirrors the reader: all 42 keys go out again, and read back the same.
    const RawMessage again = wire::readBody<RawMessage>(written);
    EXPECT_EQ(wire::writeBody(again), written);
    const msgpack::object_handle unpacked = msgpack::unpack(written.data(), written.size());
    const auto& envelope = unpacked.get().via.map;
    ASSERT_EQ(envelope.size, 2u);
    EXPECT_EQ(envelope.ptr[1].val.via.map.size, 42u);
    EXPECT_EQ(raw.payload->trigger->interval, 60.0);
    EXPECT_EQ(raw.payload->notification->title, "Hi");
    EXPECT_EQ(*raw.payload->params->at("reason").value.get<std::string>(), "test");
}

TEST(NotificationRecords, ReadWithTheirRequiredFields) {
    const Payload minimal =
        readPayload({{"notification", Mp::map({{"id", "first"}, {"title", "Hi"}})}});
    message::NotificationConfig expected;
    expected.id = "first";
    expected.title = "Hi";
    EXPECT_EQ(minimal.notification, expected);

    const Payload full = readPayload(
        {{"notification",
          Mp::map({{"id", "a"},
                   {"title", "T"},
                   {"sound", Mp::map({{"name", "Ping"}, {"custom", true}, {"volume", 0.5}})},
                   {"actions", Mp::list({Mp::map({
                                   {"id", "reply"},
                                   {"title", "Reply"},
                                   {"options", Mp::list({"foreground"})},
                                   {"textInput", Mp::map({})},
                               })})}})}});
    const auto& action = full.notification->actions->at(0);
    EXPECT_EQ(full.notification->sound, (message::NotificationSoundConfig{"Ping", true, 0.5}));
    EXPECT_EQ(action.options, std::vector<std::string>{"foreground"});
    EXPECT_EQ(action.textInput, message::NotificationTextInputConfig{})
        << "an empty map is a present text input";

    const Payload textInputAsNumber = readPayload(
        {{"notification",
          Mp::map({{"id", "a"},
                   {"title", "T"},
                   {"actions",
                    Mp::list({Mp::map({{"id", "x"}, {"title", "X"}, {"textInput", 5}})})}})}});
    EXPECT_TRUE(textInputAsNumber.notification->actions->at(0).textInput.has_value());

    const Payload noActions = readPayload(
        {{"notification", Mp::map({{"id", "a"}, {"title", "T"}, {"actions", Mp::list({})}})}});
    EXPECT_EQ(noActions.notification->actions, std::vector<message::NotificationActionConfig>{});
}

TEST(NotificationRecords, TriggerCarriesEveryField) {
    const Payload p = readPayload(
        {{"trigger", Mp::map({{"type", "interval"}, {"interval", 60.0}, {"repeats", true}})}});
    message::NotificationTrigger expected;
    expected.type = "interval";
    expected.interval = 60.0;
    expected.repeats = true;
    EXPECT_EQ(p.trigger, expected);
    EXPECT_EQ(
        readPayload({{"trigger", Mp::map({{"type", "weekly"}, {"count", 3}})}}).trigger->count, 3);
}

TEST(NotificationRecords, RefusedFrames) {
    const struct {
        Mp payloadField;
        std::string_view key;
        std::string expected;
    } cases[] = {
        {Mp::map({{"id", "a"}}), "notification",
         "missing required key at payload.notification.title"},
        {Mp("text"), "notification", "missing required key at payload.notification.id"},
        {Mp::map({{"id", "a"}, {"title", "T"}, {"sound", Mp::map({{"custom", true}})}}),
         "notification", "missing required key at payload.notification.sound.name"},
        {Mp::map({{"id", "a"},
                  {"title", "T"},
                  {"sound", Mp::map({{"name", "x"}, {"volume", "loud"}})}}),
         "notification", "Invalid format: 164 at payload.notification.sound.volume"},
        {Mp::map({{"id", "a"},
                  {"title", "T"},
                  {"actions", Mp::list({Mp::map(
                                  {{"id", "x"}, {"title", "X"}, {"options", Mp::list({1})}})})}}),
         "notification",
         "Invalid format for String length: 1 at payload.notification.actions[0].options[0]"},
        {Mp::map({{"id", "a"}, {"title", "T"}, {"actions", Mp::list({Mp::map({{"id", "x"}})})}}),
         "notification", "missing required key at payload.notification.actions[0].title"},
        {Mp::map({{"interval", 60.0}}), "trigger", "missing required key at payload.trigger.type"},
        {Mp::map({{"type", "date"}, {"repeats", "yes"}}), "trigger",
         "Invalid format: 163 at payload.trigger.repeats"},
        {Mp(5), "trigger", "missing required key at payload.trigger.type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(payloadRefusal({{c.key, c.payloadField}}), c.expected);
    }
}

TEST(RequestRecords, ReadersAndWritersFollowTheFieldTables) {
    message::ClipboardPayload clipboard{"write", "hello", std::nullopt};
    const auto back = wire::readBody<message::ClipboardPayload>(wire::writeBody(clipboard));
    EXPECT_EQ(back.action, "write");
    EXPECT_EQ(back.content, "hello");
    EXPECT_FALSE(back.requestId);
    // The always-set fields are required there.
    EXPECT_THROW(wire::readBody<message::ServicePayload>(
                     Mp::map({{"service", "battery"}, {"action", "status"}}).bytes()),
                 wire::ReadError);
    EXPECT_THROW(wire::readBody<message::FileDialogPayload>(Mp::map({{"action", "x"}}).bytes()),
                 wire::ReadError);
    const auto action = wire::readBody<message::ActionPayload>(
        Mp::map({{"nodeId", "web"}, {"action", "reload"}, {"params", Mp::map({{"hard", true}})}})
            .bytes());
    EXPECT_EQ(*action.params->at("hard").value.get<bool>(), true);
    const auto defaults = wire::readBody<message::UserDefaultsPayload>(
        Mp::map({{"action", "set"}, {"value", nullptr}}).bytes());
    EXPECT_FALSE(defaults.value) << "nil is absent for an optional dynamic value";
}

}  // namespace
}  // namespace zuv
