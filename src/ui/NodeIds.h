#pragma once

// The nodes holding each of a few watched ids, for a tree indexed once per
// patch message: only the ids the message names are watched, so indexing tens
// of thousands of nodes touches a table that stays in cache and allocates
// nothing per node. Open addressing in one array. Keys view strings the
// caller keeps alive as long as the table.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace zuv::ui {

class NodeIds {
  public:
    static constexpr std::uint32_t kUnknown = std::numeric_limits<std::uint32_t>::max();

    struct Holders {
        std::uint32_t node = kUnknown;  // known only while it was the first to hold the id
        std::uint32_t count = 0;
    };

    // Counts the holders of `id` from now on; none hold it yet.
    void watch(std::string_view id);
    // The holders of a watched `id`, none or more; null when it is not watched.
    [[nodiscard]] Holders* watched(std::string_view id);
    // The holders of `id`; null when no node holds it or it is not watched.
    [[nodiscard]] const Holders* find(std::string_view id) const;

  private:
    struct Slot {
        std::string_view id;  // no data: a free slot
        std::size_t hash = 0;
        Holders holders;
    };

    [[nodiscard]] std::size_t slotOf(std::string_view id, std::size_t hash) const;
    [[nodiscard]] const Slot* slotHolding(std::string_view id) const;
    void rehash(std::size_t capacity);

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

}  // namespace zuv::ui
