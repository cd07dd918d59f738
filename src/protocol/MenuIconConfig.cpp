#include "protocol/MenuIconConfig.h"

namespace zuv::wire {
void Codec<message::MenuIconConfig>::write(WireWriter& out, const message::MenuIconConfig& icon) {
    using Icon = message::MenuIconConfig;
    if (const auto* name = std::get_if<std::string>(&icon.form)) return out.text(*name);
    if (const auto* config = std::get_if<Icon::MenuIconFullConfig>(&icon.form)) {
        return writeRecord(out, *config);
    }
    writeRecord(out, Icon::ViewWrapper{std::get<ViewNode>(icon.form)});
}

}  // namespace zuv::wire
