#pragma once

// A patch message's operations applied to one tree in turn, in time linear in
// the tree and the operations: the tree is indexed once by the ids the
// message names, and each node a patch touches is copied once. The result is
// node for node what applyPatch gives one patch after another. Where that
// walk does more than change one node (an id held by several nodes or by the
// root, an insert at an id already shown, removed nodes still in the tree)
// the rest of the message goes through applyPatch itself.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "protocol/Patch.h"
#include "protocol/ViewNode.h"
#include "ui/NodeIds.h"

namespace zuv::ui {

class PatchedTree {
  public:
    // Ready for `patches`, which must outlive it.
    PatchedTree(ViewNode root, const std::vector<message::Patch>& patches);

    // Applies the next of its patches; the "props" fallback line goes to `out`.
    void apply(const message::Patch& patch, std::ostream& out);
    // The tree after every patch applied.
    ViewNode take();

  private:
    using Index = std::uint32_t;
    static constexpr Index kNone = NodeIds::kUnknown;

    // One node, kept flat: a node's children as read stand side by side, so
    // indexing the tree allocates nothing per node.
    struct Entry {
        const Shared<ViewNode>* holder;  // the node as read, children included
        Index parent = kNone;
        Index firstKid = kNone;  // the children as read follow from here
        // A changed copy of its own fields, allocated as the node it becomes;
        // its children come from the entries.
        std::shared_ptr<ViewNode> own{};
        // Its children, once an insert changed the list.
        std::unique_ptr<std::vector<Index>> kids{};
        bool removed = false;
        bool changed = false;  // this node or one under it
    };

    [[nodiscard]] bool changesOneNode(const message::Patch& patch) const;
    void applyToOne(const message::Patch& patch, std::ostream& out);
    void insert(const message::Patch& patch);
    Index add(const Shared<ViewNode>& holder, Index parent);
    void addChildren(Index at);
    void forget(Index at);
    void countHolder(std::string_view id, Index at);
    void replace(Index at, const ViewNode& with);
    void remove(Index at);
    ViewNode& ownFields(Index at);
    std::vector<Index>& ownKids(Index at);
    void markChanged(Index at);
    [[nodiscard]] const ViewNode& value(Index at) const;
    // Calls `visit` with each child's index, removed ones included.
    template <class Visit>
    void forEachKid(Index at, const Visit& visit) const;
    [[nodiscard]] std::size_t countOf(std::string_view id) const;
    // One node holds the id, and the index knows which.
    static bool isOnlyKnown(const NodeIds::Holders* holders);
    Shared<ViewNode> build(Index at);
    ViewNode buildValue(Index at);
    void buildChildren(Index at, ViewNode& node);

    Shared<ViewNode> rootSource_;
    std::vector<Entry> entries_;
    Index root_ = kNone;  // indexed at the first patch
    NodeIds byId_;
    // The nodes patches brought; entries and the index point into them.
    std::deque<Shared<ViewNode>> held_;
    // Set once a patch needed the whole walk: the tree as a value from then on.
    std::optional<ViewNode> walked_;
};

}  // namespace zuv::ui
