#include "kit/layout/MeasureCache.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "kit/layout/PreparedText.h"

namespace zuv::kit {
namespace {

constexpr std::size_t kInitialSlots = 256;

// Fibonacci hashing: the top bits of the product spread the pointers' low zero bits.
std::size_t slotIndex(const ViewData* view, std::size_t slotCount) {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(view));
    const int shift = 64 - std::countr_zero(slotCount);
    return static_cast<std::size_t>((bits * 0x9e3779b97f4a7c15ULL) >> shift);
}

}  // namespace

MeasureCache::Storage& MeasureCache::spare() {
    thread_local Storage storage;
    return storage;
}

MeasureCache::MeasureCache() : storage_(std::exchange(spare(), {})) {
    if (storage_.table.empty()) storage_.table.resize(kInitialSlots);
}

MeasureCache::~MeasureCache() {
    // A pass nested in another may end first; the larger storage is kept.
    Storage& kept = spare();
    if (storage_.table.size() < kept.table.size()) return;
    storage_.entries.clear();
    std::fill(storage_.table.begin(), storage_.table.end(), Slot{});
    storage_.views = 0;
    kept = std::move(storage_);
}

MeasureCache::Slot& MeasureCache::slotOf(const ViewData* view) {
    const std::size_t mask = storage_.table.size() - 1;
    for (std::size_t i = slotIndex(view, storage_.table.size());; i = (i + 1) & mask) {
        Slot& slot = storage_.table[i];
        if (slot.view == view || !slot.view) return slot;
    }
}

void MeasureCache::grow() {
    std::vector<Slot> old(storage_.table.size() * 2);
    old.swap(storage_.table);
    for (const Slot& slot : old) {
        if (slot.view) slotOf(slot.view) = slot;
    }
}

MeasureAnswer* MeasureCache::find(const ViewData& view, const MeasureKey& key) {
    for (std::uint32_t at = slotOf(&view).head; at != kNone;) {
        Entry& entry = storage_.entries[at];
        if (entry.key == key) return &entry.answer;
        at = entry.next;
    }
    return nullptr;
}

MeasureAnswer& MeasureCache::answer(const ViewData& view, const MeasureKey& key) {
    if (MeasureAnswer* kept = find(view, key)) return *kept;
    if (2 * (storage_.views + 1) > storage_.table.size()) grow();
    Slot& slot = slotOf(&view);
    if (!slot.view) {
        slot.view = &view;
        ++storage_.views;
    }
    const auto index = static_cast<std::uint32_t>(storage_.entries.size());
    storage_.entries.push_back({key, slot.head, {}});
    slot.head = index;
    return storage_.entries.back().answer;
}

}  // namespace zuv::kit
