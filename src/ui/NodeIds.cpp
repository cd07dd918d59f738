#include "ui/NodeIds.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

namespace zuv::ui {
namespace {

constexpr std::size_t kMinimumSlots = 16;

// Slots for `keys` keys at most half full, a power of two: probes stay short.
std::size_t slotsFor(std::size_t keys) {
    return std::bit_ceil(std::max(kMinimumSlots, 2 * keys));
}

std::size_t hashOf(std::string_view id) {
    return std::hash<std::string_view>{}(id);
}

}  // namespace

void NodeIds::watch(std::string_view id) {
    if (slotsFor(used_ + 1) > slots_.size()) rehash(slotsFor(used_ + 1));
    const std::size_t hash = hashOf(id);
    Slot& slot = slots_[slotOf(id, hash)];
    if (slot.id.data() != nullptr) return;
    // The empty id is watched too: its view needs data of its own.
    slot.id = id.data() != nullptr ? id : std::string_view("", 0);
    slot.hash = hash;
    ++used_;
}

NodeIds::Holders* NodeIds::watched(std::string_view id) {
    const Slot* slot = slotHolding(id);
    return slot == nullptr ? nullptr : &const_cast<Slot*>(slot)->holders;
}

const NodeIds::Holders* NodeIds::find(std::string_view id) const {
    const Slot* slot = slotHolding(id);
    return slot != nullptr && slot->holders.count > 0 ? &slot->holders : nullptr;
}

const NodeIds::Slot* NodeIds::slotHolding(std::string_view id) const {
    if (slots_.empty()) return nullptr;
    const Slot& slot = slots_[slotOf(id, hashOf(id))];
    return slot.id.data() != nullptr ? &slot : nullptr;
}

std::size_t NodeIds::slotOf(std::string_view id, std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    for (;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.id.data() == nullptr || (slot.hash == hash && slot.id == id)) return at;
    }
}

void NodeIds::rehash(std::size_t capacity) {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(capacity));
    for (const Slot& slot : old) {
        if (slot.id.data() != nullptr) slots_[slotOf(slot.id, slot.hash)] = slot;
    }
}

}  // namespace zuv::ui
