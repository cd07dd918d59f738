// The indented text dump of a description: "Kind #id fields", children two
// blanks deeper, slotViews as "[slot] Kind …".

#include "kit/Description.h"
#include "kit/KindEntry.h"

namespace zuv::kit {
namespace {

void dumpInto(std::string& out, const ViewData& view, int depth, const char* slot) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    if (slot) out.append("[").append(slot).append("] ");
    out += kindName(view.kind);
    if (!view.id.empty()) out += " #" + view.id;
    if (const auto describe = kindEntry(view.kind).parts.describe) {
        const std::string fields = describe(view);
        if (!fields.empty()) out += " " + fields;
    }
    out += "\n";
    const RowSource* source =
        withSourcedContent(view.payload, [](const auto& content) { return content.source.get(); });
    if (source) {
        // All the rows, built or not.
        for (std::size_t row = 0; row < source->count(); ++row) {
            dumpInto(out, source->row(row).data(), depth + 1, nullptr);
        }
    } else {
        for (const auto& child : view.children) dumpInto(out, child.data(), depth + 1, nullptr);
    }
    for (const auto& s : view.slotViews) dumpInto(out, s.view.data(), depth + 1, slotName(s.name));
}

}  // namespace

std::string View::dump() const {
    std::string out;
    dumpInto(out, *data_, 0, nullptr);
    return out;
}

}  // namespace zuv::kit
