#include "kit/layout/LazyGridFlow.h"

namespace zuv::kit::layouts {
namespace {

std::optional<SlotName> spanOf(RowFlow flow) {
    if (flow == RowFlow::Header) return SlotName::Header;
    if (flow == RowFlow::Footer) return SlotName::Footer;
    return std::nullopt;
}

}  // namespace

FlowItems::FlowItems(const ViewData& grid) : rows_(grid) {
    if (rows_.source()) return;
    // Cells after a section start a line of their own, as its first cell did.
    bool afterSection = false;
    for (const auto& child : grid.children) {
        if (child.kind() == ViewKind::Section) {
            open(child.data());
            afterSection = true;
            continue;
        }
        flat_.push_back({&child, afterSection ? RowFlow::NewLine : RowFlow::Cell});
        afterSection = false;
    }
}

void FlowItems::open(const ViewData& section) {
    if (const View* header = section.slot(SlotName::Header)) {
        flat_.push_back({header, RowFlow::Header});
    }
    for (const auto& cell : section.children) {
        flat_.push_back(
            {&cell, &cell == &section.children.front() ? RowFlow::NewLine : RowFlow::Cell});
    }
    if (const View* footer = section.slot(SlotName::Footer)) {
        flat_.push_back({footer, RowFlow::Footer});
    }
}

std::vector<Line> linesOf(const FlowItems& items, std::size_t trackCount) {
    std::vector<Line> lines;
    for (std::size_t i = 0; i < items.count(); ++i) {
        const RowFlow flow = items.flow(i);
        if (const auto span = spanOf(flow)) {
            lines.push_back({i, i + 1, span});
            continue;
        }
        if (trackCount == 0) continue;
        const bool joins = flow == RowFlow::Cell && !lines.empty() && !lines.back().span &&
                           lines.back().end == i &&
                           lines.back().end - lines.back().begin < trackCount;
        if (joins) {
            ++lines.back().end;
        } else {
            lines.push_back({i, i + 1, std::nullopt});
        }
    }
    return lines;
}

}  // namespace zuv::kit::layouts
