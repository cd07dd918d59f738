#include "protocol/MenuIconConfig.h"

namespace zuv::wire {
namespace {

// A try for a record succeeds only on a map: a non-map never reads as an
// empty one here.
template <class Record>
std::optional<Record> tryRecord(const Object& value, const ReadContext& context) {
    if (!isMap(value)) return std::nullopt;
    return attempt([&] { return readRecord<Record>(value, context); });
}

}  // namespace

message::MenuIconConfig Codec<message::MenuIconConfig>::read(const Object& value,
                                                             const ReadContext& context) {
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

void Codec<message::MenuIconConfig>::write(WireWriter& out, const message::MenuIconConfig& icon) {
    using Icon = message::MenuIconConfig;
    if (const auto* name = std::get_if<std::string>(&icon.form)) return out.text(*name);
    if (const auto* config = std::get_if<Icon::MenuIconFullConfig>(&icon.form)) {
        return writeRecord(out, *config);
    }
    writeRecord(out, Icon::ViewWrapper{std::get<ViewNode>(icon.form)});
}

}  // namespace zuv::wire
