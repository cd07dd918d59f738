#pragma once

// The image of the status item or of a menu item, in one of three forms: a
// system symbol's name, a symbol with a look of its own, or a view node.

#include <optional>
#include <string>
#include <tuple>
#include <variant>

#include "protocol/ViewNode.h"
#include "protocol/codec/Record.h"

namespace zuv::message {

struct MenuIconConfig {
    // A system symbol with its own look. The words are interpreted where the
    // image is made; the record checks nothing.
    struct MenuIconFullConfig {
        std::string name;
        std::optional<std::string> weight;
        std::optional<std::string> scale;
        std::optional<std::string> renderingMode;
        std::optional<std::string> color;  // a colour string

        static constexpr auto wireFields() {
            using wire::field;
            using C = MenuIconFullConfig;
            return std::tuple{field("name", &C::name), field("weight", &C::weight),
                              field("scale", &C::scale), field("renderingMode", &C::renderingMode),
                              field("color", &C::color)};
        }
        bool operator==(const MenuIconFullConfig&) const = default;
    };

    // The wire wrapper of the view form: {"view": node}.
    struct ViewWrapper {
        ViewNode view;

        static constexpr auto wireFields() {
            return std::tuple{wire::field("view", &ViewWrapper::view)};
        }
    };

    // The forms in declaration order: name, config, view.
    std::variant<std::string, MenuIconFullConfig, ViewNode> form;

    bool operator==(const MenuIconConfig&) const = default;
};

}  // namespace zuv::message

namespace zuv::wire {

// Tries a text, then a view wrapper, then a full configuration, each on the
// same value; when none fits, the one error names all three forms. Writes
// each form so that it reads back as the same form.
template <>
struct Codec<message::MenuIconConfig> {
    template <class V>
    static message::MenuIconConfig read(const V& value, const ReadContext& context) {
        using Icon = message::MenuIconConfig;
        if (auto name = attempt([&] { return TextCodec::read(value, context); })) {
            return {std::move(*name)};
        }
        if (auto wrapper = tryRecord<Icon::ViewWrapper>(value, context)) {
            return {std::move(wrapper->view)};
        }
        if (auto config = tryRecord<Icon::MenuIconFullConfig>(value, context)) {
            return {std::move(*config)};
        }
        throw ReadError(
            "type mismatch for MenuIconConfig: Expected String, MenuIconFullConfig, or "
            "ViewWrapper");
    }
    static void write(WireWriter& out, const message::MenuIconConfig& icon);

  private:
    // A try for a record succeeds only on a map: a non-map never reads as an
    // empty one here.
    template <class Record, class V>
    static std::optional<Record> tryRecord(const V& value, const ReadContext& context) {
        if (!isMap(value)) return std::nullopt;
        return attempt([&] { return readRecord<Record>(value, context); });
    }
};

}  // namespace zuv::wire
