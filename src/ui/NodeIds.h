#pragma once

// Node ids to the node known to hold each, for a tree indexed once per patch
// message. Open addressing in one array: indexing tens of thousands of nodes
// makes no allocation per node. Keys view the nodes' own id strings, which
// the caller keeps alive as long as the table.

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

    // Room for `ids` keys without growing.
    void reserve(std::size_t ids);
    // The holders of `id`, none yet when it is new.
    Holders& operator[](std::string_view id);
    // The holders of `id`; null when no node holds it.
    [[nodiscard]] Holders* find(std::string_view id);
    [[nodiscard]] const Holders* find(std::string_view id) const;

  private:
    struct Slot {
        std::string_view id;  // no data: a free slot
        std::size_t hash = 0;
        Holders holders;
    };

    [[nodiscard]] std::size_t slotOf(std::string_view id, std::size_t hash) const;
    void rehash(std::size_t capacity);

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

}  // namespace zuv::ui
