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
    const auto idOf = [this](const Entry& entry) {
        return std::string_view(body.data() + entry.idOffset, entry.idLength);
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        entry.idRepeats = false;  // a carried entry brings the last frame's mark
        std::size_t at = entry.idHash & (size - 1);
        for (; byId[at] != 0; at = (at + 1) & (size - 1)) {
            Entry& other = entries[byId[at] - 1];
            if (other.idHash == entry.idHash && idOf(other) == idOf(entry)) {
                other.idRepeats = entry.idRepeats = true;
            }
        }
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
    guess_ = 0;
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

bool ViewNodeReuse::sameId(const Entry& entry, std::string_view id) const {
    return std::string_view(last_.body.data() + entry.idOffset, entry.idLength) == id;
}

bool ViewNodeReuse::sameBytes(const Entry& entry, std::string_view bytes) const {
    return entry.length == bytes.size() &&
           std::memcmp(last_.body.data() + entry.offset, bytes.data(), bytes.size()) == 0;
}

Shared<ViewNode> ViewNodeReuse::find(std::string_view id, std::string_view bytes) {
    if (last_.byId.empty()) return {};
    // The guessed entry first, without the table. A changed node whose id no
    // other entry holds needs no table either.
    if (guess_ < last_.entries.size()) {
        const Entry& guess = last_.entries[guess_];
        if (sameId(guess, id)) {
            if (sameBytes(guess, bytes)) return take(guess, bytes);
            if (!guess.idRepeats) {
                passOver(guess);
                return {};
            }
        }
    }
    const std::uint64_t hash = hashId(id);
    const std::size_t mask = last_.byId.size() - 1;
    const Entry* changed = nullptr;
    for (std::size_t at = hash & mask; last_.byId[at] != 0; at = (at + 1) & mask) {
        const Entry& entry = last_.entries[last_.byId[at] - 1];
        if (entry.idHash != hash || !sameId(entry, id)) continue;
        if (sameBytes(entry, bytes)) return take(entry, bytes);
        changed = &entry;
    }
    if (changed != nullptr) passOver(*changed);
    return {};
}

Shared<ViewNode> ViewNodeReuse::take(const Entry& found, std::string_view bytes) {
    carry(found, offsetOf(bytes));
    guess_ = std::size_t(&found - last_.entries.data()) + 1;
    return found.node;
}

void ViewNodeReuse::passOver(const Entry& changed) {
    const auto at = std::size_t(&changed - last_.entries.data());
    guess_ = changed.subtreeStart < at ? changed.subtreeStart : at + 1;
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
                             std::uint32_t(bytes.size()), std::uint32_t(subtreeStart), false,
                             std::move(node)});
}

}  // namespace zuv
