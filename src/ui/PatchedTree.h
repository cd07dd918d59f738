#pragma once

// A patch message's operations applied to one tree in turn, in time linear in
// the tree and the operations: the tree is indexed by id once, and each node
// a patch touches is copied once when the message is done. The result is
// node for node what applyPatch gives one patch after another. Where that
// walk does more than change one node (an id held by several nodes or by the
// root, an insert at an id already shown, removed nodes still in the tree)
// the rest of the message goes through applyPatch itself.

#include <deque>
#include <memory>
#include <ostream>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "protocol/Patch.h"
#include "protocol/ViewNode.h"

namespace zuv::ui {

class PatchedTree {
  public:
    explicit PatchedTree(ViewNode root);

    // Applies `patch` after the ones before it; the "props" fallback line goes to `out`.
    void apply(const message::Patch& patch, std::ostream& out);
    // The tree after every patch applied.
    ViewNode take();

  private:
    struct Node {
        Shared<ViewNode> source;  // the node as read, children included
        // A changed copy of its own fields; its children come from `kids`.
        // Held apart so that the many untouched nodes stay small.
        std::unique_ptr<ViewNode> own;
        std::vector<Node*> kids;
        Node* parent = nullptr;
        bool removed = false;
        bool changed = false;  // this node or one under it

        [[nodiscard]] const ViewNode& value() const { return own ? *own : *source; }
    };
    struct Ids {
        Node* node = nullptr;
        std::size_t count = 0;
    };

    [[nodiscard]] bool changesOneNode(const message::Patch& patch) const;
    void applyToOne(const message::Patch& patch, std::ostream& out);
    void insert(const message::Patch& patch);
    Node* mirror(Shared<ViewNode> source, Node* parent);
    void adopt(Node& node, Shared<ViewNode> source);
    void forget(const Node& node);
    void replace(Node& node, const ViewNode& with);
    void remove(Node& node);
    ViewNode& ownFields(Node& node);
    static void markChanged(Node* node);
    [[nodiscard]] std::size_t countOf(std::string_view id) const;
    // One node holds the id, and the index knows which.
    static bool isOnlyKnown(const Ids& ids);
    static Shared<ViewNode> build(Node& node);
    static ViewNode buildValue(Node& node);

    Shared<ViewNode> rootSource_;
    std::deque<Node> nodes_;
    Node* root_ = nullptr;  // mirrored at the first patch
    // Keys point into the ids of the nodes' sources, which stay alive here.
    std::unordered_map<std::string_view, Ids> byId_;
    std::vector<Shared<ViewNode>> retired_;
    // Set once a patch needed the whole walk: the tree as a value from then on.
    std::optional<ViewNode> walked_;
};

}  // namespace zuv::ui
