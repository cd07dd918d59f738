#include "kit/layout/PinnedSections.h"

#include <algorithm>
#include <cstddef>

#include "kit/Contents.h"

namespace zuv::kit {
namespace {

struct Flow {
    bool vertical;
    double start(const QRectF& r) const { return vertical ? r.top() : r.left(); }
    double end(const QRectF& r) const { return vertical ? r.bottom() : r.right(); }
    QPointF by(double distance) const {
        return vertical ? QPointF(0, distance) : QPointF(distance, 0);
    }
};

void moveTree(PlacedView& placed, QPointF delta) {
    placed.frame.translate(delta);
    for (auto& child : placed.children) moveTree(child, delta);
}

bool isSlot(const PlacedView& placed, SlotName slot) {
    return placed.slot && *placed.slot == slot;
}

void pinSection(std::vector<PlacedView>& children, std::size_t begin, std::size_t end,
                const PinnedViews& pinned, const Flow& flow, const QRectF& visible) {
    double low = flow.start(children[begin].frame);
    double high = flow.end(children[begin].frame);
    for (std::size_t i = begin; i < end; ++i) {
        low = std::min(low, flow.start(children[i].frame));
        high = std::max(high, flow.end(children[i].frame));
    }
    // A header is pushed out by the end of its section, footer included.
    const PlacedView& last = children[end - 1];
    const double footerLength = end - 1 > begin && isSlot(last, SlotName::Footer)
                                    ? flow.end(last.frame) - flow.start(last.frame)
                                    : 0;
    double headerEnd = low;
    if (PlacedView& header = children[begin]; pinned.headers && isSlot(header, SlotName::Header)) {
        const double length = flow.end(header.frame) - flow.start(header.frame);
        const double at = std::min(flow.start(visible), high - footerLength - length);
        if (at > flow.start(header.frame)) moveTree(header, flow.by(at - flow.start(header.frame)));
        headerEnd = flow.end(header.frame);
    }
    if (PlacedView& footer = children[end - 1];
        pinned.footers && end - 1 > begin && isSlot(footer, SlotName::Footer)) {
        const double length = flow.end(footer.frame) - flow.start(footer.frame);
        const double at = std::max(flow.end(visible) - length, headerEnd);
        if (at < flow.start(footer.frame)) moveTree(footer, flow.by(at - flow.start(footer.frame)));
    }
}

}  // namespace

void pinSections(PlacedView& grid, const QRectF& visible) {
    const PinnedViews pinned = grid.data().as<LazyGridContent>().pinned;
    if ((!pinned.headers && !pinned.footers) || grid.children.empty()) return;
    const Flow flow{grid.kind() == ViewKind::LazyVGrid};
    auto& children = grid.children;
    // A section runs from its header (or the end of the one before) to its footer.
    std::size_t begin = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const bool header = isSlot(children[i], SlotName::Header);
        if (header && i > begin) {
            pinSection(children, begin, i, pinned, flow, visible);
            begin = i;
        }
        if (isSlot(children[i], SlotName::Footer)) {
            pinSection(children, begin, i + 1, pinned, flow, visible);
            begin = i + 1;
        }
    }
    if (begin < children.size())
        pinSection(children, begin, children.size(), pinned, flow, visible);
}

}  // namespace zuv::kit
