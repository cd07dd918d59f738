#include "protocol/ViewNodeReuse.h"

#include <bit>
#include <cstring>
#include <functional>
#include <utility>

#include "protocol/ViewNode.h"

namespace zuv {
namespace {

std::uint64_t hashId(std::string_view id) {
    return std::hash<std::string_view>{}(id);
}

}  // namespace

void ViewNodeReuse::Frame::index() {
    // At most half full, so probes stay short.
    const std::size_t size = std::bit_ceil(entries.size() * 2 + 2);
    byId.assign(size, 0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::size_t at = entries[i].idHash & (size - 1);
        while (byId[at] != 0) at = (at + 1) & (size - 1);
        byId[at] = std::uint32_t(i + 1);
    }
}

void ViewNodeReuse::Frame::release() {
    std::string().swap(body);
    std::vector<Entry>().swap(entries);
    std::vector<std::uint32_t>().swap(byId);
}

void ViewNodeReuse::trim() {
    next_.release();
    last_.entries.shrink_to_fit();
}

void ViewNodeReuse::begin(std::string_view body) {
    body_ = body;
    next_.entries.clear();
    // Frames tend to hold as many nodes as the last one.
    next_.entries.reserve(last_.entries.size());
}

void ViewNodeReuse::finish(bool readWhole) {
    if (!readWhole || next_.entries.empty()) {
        next_.entries.clear();
        return;
    }
    if (body_.size() > kMaxKeptBody) {
        last_.release();
        next_.release();
        return;
    }
    next_.body.assign(body_);
    next_.index();
    std::swap(last_, next_);
    next_.entries.clear();
}

std::uint32_t ViewNodeReuse::offsetOf(std::string_view bytes) const {
    return std::uint32_t(bytes.data() - body_.data());
}

Shared<ViewNode> ViewNodeReuse::find(std::string_view id, std::string_view bytes) {
    if (last_.byId.empty()) return {};
    const std::uint64_t hash = hashId(id);
    const std::size_t mask = last_.byId.size() - 1;
    for (std::size_t at = hash & mask; last_.byId[at] != 0; at = (at + 1) & mask) {
        const Entry& entry = last_.entries[last_.byId[at] - 1];
        if (entry.idHash != hash || entry.length != bytes.size()) continue;
        const char* old = last_.body.data();
        if (std::string_view(old + entry.idOffset, entry.idLength) != id) continue;
        if (std::memcmp(old + entry.offset, bytes.data(), bytes.size()) != 0) continue;
        carry(entry, offsetOf(bytes));
        return entry.node;
    }
    return {};
}

void ViewNodeReuse::carry(const Entry& found, std::uint32_t offset) {
    const Entry* first = last_.entries.data() + found.subtreeStart;
    const std::uint32_t start = std::uint32_t(next_.entries.size());
    for (const Entry* e = first; e <= &found; ++e) {
        // Same bytes, so the same shape: every offset moves by one amount.
        Entry moved = *e;
        moved.idOffset = e->idOffset - found.offset + offset;
        moved.offset = e->offset - found.offset + offset;
        moved.subtreeStart = e->subtreeStart - found.subtreeStart + start;
        next_.entries.push_back(std::move(moved));
    }
}

void ViewNodeReuse::keep(std::string_view id, std::string_view bytes, Shared<ViewNode> node,
                         std::size_t subtreeStart) {
    next_.entries.push_back({hashId(id), offsetOf(id), std::uint32_t(id.size()), offsetOf(bytes),
                             std::uint32_t(bytes.size()), std::uint32_t(subtreeStart),
                             std::move(node)});
}

}  // namespace zuv
