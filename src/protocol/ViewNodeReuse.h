#pragma once

// The nodes of the last frame that carried any, each with the bytes it was
// read from. A driver resends its whole tree when anything in it changes: a
// node whose bytes come again exactly is handed back as the node read then,
// so reading, comparing and freeing cost what changed rather than the tree.
// Identical bytes read to an identical node, so reuse never changes what a
// frame means. One reading thread uses it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Shared.h"

namespace zuv {

struct ViewNode;

class ViewNodeReuse {
  public:
    // A body longer than this is read without keeping its copy.
    static constexpr std::size_t kMaxKeptBody = std::size_t(16) << 20;

    // Before reading `body`, which stays valid until finish().
    void begin(std::string_view body);
    // After: a body read whole that held nodes becomes the one reused from;
    // a refused body, or one without nodes, leaves the last one in place.
    void finish(bool readWhole);

    // The node read before from exactly `bytes` (a node's encoded map in the
    // body being read) under `id`, or none. A node found is carried over to
    // the next frame with every node under it.
    Shared<ViewNode> find(std::string_view id, std::string_view bytes);

    // Where the next node's subtree starts: take it before reading the node.
    [[nodiscard]] std::size_t mark() const { return next_.entries.size(); }
    // Records a node just read from `bytes` under `id`; the nodes under it
    // were recorded since `subtreeStart`.
    void keep(std::string_view id, std::string_view bytes, Shared<ViewNode> node,
              std::size_t subtreeStart);

    // Between frames: frees the room kept for reading the next one. The last
    // frame stays, so the next one still reuses its nodes.
    void trim();

  private:
    // Offsets count from the body's start, so a subtree's entries move to
    // another body by one shift.
    struct Entry {
        std::uint64_t idHash;
        std::uint32_t idOffset;
        std::uint32_t idLength;
        std::uint32_t offset;
        std::uint32_t length;
        std::uint32_t subtreeStart;  // entries are in reading order: children first
        bool idRepeats = false;      // another entry of the frame has the same id
        Shared<ViewNode> node;
    };

    struct Frame {
        std::string body;
        std::vector<Entry> entries;
        std::vector<std::uint32_t> byId;  // open addressing by id: entry + 1, 0 when free

        void index();
        void release();  // empties it, storage included
    };

    std::uint32_t offsetOf(std::string_view bytes) const;
    [[nodiscard]] bool sameId(const Entry& entry, std::string_view id) const;
    [[nodiscard]] bool sameBytes(const Entry& entry, std::string_view bytes) const;
    Shared<ViewNode> take(const Entry& found, std::string_view bytes);
    // The node at `changed` came again with other bytes: its children, read
    // next, stood at the start of its subtree (or the next entry, when none).
    void passOver(const Entry& changed);
    void carry(const Entry& found, std::uint32_t offset);

    std::string_view body_;  // the body being read
    Frame last_;
    Frame next_;
    // Where in the last frame's entries the next node probably stands: a
    // frame mostly repeats the last one's order.
    std::size_t guess_ = 0;
};

}  // namespace zuv
