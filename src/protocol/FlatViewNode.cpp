#include "protocol/FlatViewNode.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>
#include <string_view>
#include <vector>

#include "protocol/ViewNode.h"

namespace zuv {
namespace {

// Deeper ids are built first, so every node finds the deeper nodes it names.
std::size_t depthOf(std::string_view id) {
    return std::size_t(std::count(id.begin(), id.end(), '.'));
}

struct BuiltNode {
    std::string_view id;  // views the flat node's id, which outlives the builder
    Shared<ViewNode> node;
    std::size_t size;    // nodes in its tree, each shared node counted where it appears
    std::size_t height;  // node levels in its tree, itself included
};

// Built nodes by id: open addressing over one flat array sized once, so
// neither storing nor finding a node allocates or follows list links.
class BuiltNodes {
  public:
    explicit BuiltNodes(std::size_t count) : slots_(std::bit_ceil(2 * count + 2)) {
        entries_.reserve(count);
    }

    // A later node of the same id replaces the earlier one.
    void insertOrAssign(BuiltNode built) {
        const std::size_t hash = std::hash<std::string_view>{}(built.id);
        Slot& slot = slots_[slotFor(built.id, hash)];
        if (slot.entry != kEmpty) {
            entries_[slot.entry] = std::move(built);
            return;
        }
        slot = Slot{hash, entries_.size()};
        entries_.push_back(std::move(built));
    }

    [[nodiscard]] const BuiltNode* find(std::string_view id) const {
        const Slot& slot = slots_[slotFor(id, std::hash<std::string_view>{}(id))];
        return slot.entry == kEmpty ? nullptr : &entries_[slot.entry];
    }

  private:
    static constexpr std::size_t kEmpty = SIZE_MAX;

    struct Slot {
        std::size_t hash = 0;
        std::size_t entry = kEmpty;
    };

    // The slot holding `id`, or the empty slot where it would go. At most
    // half the slots are ever taken, so the probe always ends.
    [[nodiscard]] std::size_t slotFor(std::string_view id, std::size_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.entry == kEmpty) return i;
            if (slot.hash == hash && entries_[slot.entry].id == id) return i;
        }
    }

    std::vector<Slot> slots_;
    std::vector<BuiltNode> entries_;
};

// One flat node at a time, in build order. The lists a node names are
// resolved against the nodes built so far; a node named from many places is
// shared, not copied.
class FlatTreeBuilder {
  public:
    explicit FlatTreeBuilder(std::size_t count) : built_(count) {}

    // False when the node's tree passes a cap; nothing is stored then.
    bool add(FlatViewNode& flat) {
        size_ = 1;
        height_ = 1;
        ViewNode node{flat.id,
                      flat.type,
                      std::move(flat.props),
                      namedList(flat.childIds),
                      std::move(flat.modifiers),
                      shared(namedOne(flat.backgroundId)),
                      shared(namedOne(flat.overlayId)),
                      shared(namedList(flat.contextMenuIds)),
                      std::move(flat.slot),
                      std::move(flat.animationContext)};
        if (size_ > kMaxFlatTreeNodes || height_ > kMaxFlatTreeDepth) return false;
        built_.insertOrAssign(
            BuiltNode{flat.id, Shared<ViewNode>(std::move(node)), size_, height_});
        return true;
    }

    [[nodiscard]] const BuiltNode* find(std::string_view id) const { return built_.find(id); }

  private:
    static Shared<ViewNode::NodeList> shared(std::optional<ViewNode::NodeList> list) {
        if (!list) return {};
        return std::move(*list);
    }

    // Ids that name no built node are skipped; a list with none found is absent.
    std::optional<ViewNode::NodeList> namedList(
        const std::optional<std::vector<std::string>>& ids) {
        if (!ids) return std::nullopt;
        ViewNode::NodeList list;
        for (const std::string& id : *ids) take(id, list);
        if (list.empty()) return std::nullopt;
        return list;
    }

    std::optional<ViewNode::NodeList> namedOne(const std::optional<std::string>& id) {
        if (!id) return std::nullopt;
        ViewNode::NodeList list;
        take(*id, list);
        if (list.empty()) return std::nullopt;
        return list;
    }

    void take(std::string_view id, ViewNode::NodeList& list) {
        const BuiltNode* found = find(id);
        if (found == nullptr) return;
        list.push_back(found->node);
        size_ = std::min(size_ + found->size, kMaxFlatTreeNodes + 1);
        height_ = std::max(height_, found->height + 1);
    }

    BuiltNodes built_;
    std::size_t size_ = 0;
    std::size_t height_ = 0;
};

}  // namespace

std::optional<ViewNode> ViewNode::fromFlatNodes(
    std::vector<FlatViewNode> nodes, std::string_view rootId,
    const std::function<void(const std::string&)>& onRefused) {
    if (nodes.empty()) return std::nullopt;

    std::vector<std::size_t> depths(nodes.size());
    std::vector<std::size_t> order(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) depths[i] = depthOf(nodes[i].id);
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return depths[a] > depths[b]; });

    FlatTreeBuilder builder(nodes.size());
    for (const std::size_t index : order) {
        // Refused at the first node past a cap, before deeper chains form:
        // an unbounded chain would also overflow the stack when released.
        if (!builder.add(nodes[index])) {
            if (onRefused) {
                onRefused("Flat node list refused: the tree of node \"" + nodes[index].id +
                          "\" would pass " + std::to_string(kMaxFlatTreeNodes) + " nodes or " +
                          std::to_string(kMaxFlatTreeDepth) + " levels");
            }
            return std::nullopt;
        }
    }
    const BuiltNode* root = builder.find(rootId);
    if (root == nullptr) return std::nullopt;
    return *root->node;
}

}  // namespace zuv
