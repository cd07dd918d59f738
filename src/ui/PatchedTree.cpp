#include "ui/PatchedTree.h"

#include <utility>

#include "ui/StatusBarPatches.h"

namespace zuv::ui {
namespace {

std::size_t nodesIn(const ViewNode& node) {
    std::size_t count = 1;
    if (node.children) {
        for (const auto& child : *node.children) count += nodesIn(*child);
    }
    return count;
}

}  // namespace

PatchedTree::PatchedTree(ViewNode root) : rootSource_(std::move(root)) {}

void PatchedTree::apply(const message::Patch& patch, std::ostream& out) {
    if (!walked_) {
        if (root_ == nullptr) {
            byId_.reserve(nodesIn(*rootSource_));  // no rehashing while the tree is indexed
            root_ = mirror(rootSource_, nullptr);
        }
        if (changesOneNode(patch)) {
            applyToOne(patch, out);
            return;
        }
        walked_ = take();
    }
    walked_ = applyPatch(patch, *walked_, out);
}

ViewNode PatchedTree::take() {
    if (walked_) return std::move(*walked_);
    if (root_ == nullptr || !root_->changed) return *rootSource_;
    return buildValue(*root_);
}

bool PatchedTree::changesOneNode(const message::Patch& patch) const {
    // The walk drops every removed node it passes, wherever the patch aims.
    if (countOf(kRemovedNodeId) > 0) return false;
    if (patch.op == "insert") {
        if (!patch.node) return true;  // nothing to insert: changes nothing
        if (countOf(patch.id) != 0) return false;
        const auto parent = byId_.find(insertParentId(patch.id));
        return parent == byId_.end() || isOnlyKnown(parent->second);
    }
    const auto found = byId_.find(patch.id);
    return found == byId_.end() || (isOnlyKnown(found->second) && found->second.node != root_);
}

void PatchedTree::applyToOne(const message::Patch& patch, std::ostream& out) {
    if (patch.op == "insert") {
        if (patch.node) insert(patch);
        return;
    }
    const auto found = byId_.find(patch.id);
    if (found == byId_.end()) return;
    Node& node = *found->second.node;
    if (patch.op == "replace") {
        if (!patch.node) return;
        if (patch.node->id == kRemovedNodeId) {
            remove(node);
        } else {
            replace(node, *patch.node);
        }
    } else if (patch.op == "props") {
        if (patch.props) {
            Shared<view::Props> merged = mergeProps(node.value().props, *patch.props, out);
            ownFields(node).props = std::move(merged);
        }
    } else if (patch.op == "modifiers") {
        ownFields(node).modifiers = patch.modifiers;
    } else if (patch.op == "remove") {
        remove(node);
    }
}

void PatchedTree::insert(const message::Patch& patch) {
    const auto found = byId_.find(insertParentId(patch.id));
    if (found == byId_.end()) return;
    Node& parent = *found->second.node;
    if (!parent.value().children) return;
    std::erase_if(parent.kids, [](const Node* kid) { return kid->removed; });
    Node* added = mirror(Shared<ViewNode>(*patch.node), &parent);
    const auto position = extractIndex(patch.id, parent.value().id);
    if (position && *position >= 0 && std::uint64_t(*position) <= parent.kids.size()) {
        parent.kids.insert(parent.kids.begin() + std::ptrdiff_t(*position), added);
    } else {
        parent.kids.push_back(added);
    }
    markChanged(&parent);
}

PatchedTree::Node* PatchedTree::mirror(Shared<ViewNode> source, Node* parent) {
    Node& node = nodes_.emplace_back();
    node.parent = parent;
    adopt(node, std::move(source));
    return &node;
}

void PatchedTree::adopt(Node& node, Shared<ViewNode> source) {
    node.source = std::move(source);
    Ids& ids = byId_[node.source->id];
    if (ids.count++ == 0) ids.node = &node;
    if (!node.source->children) return;
    node.kids.reserve(node.source->children->size());
    for (const auto& child : *node.source->children) node.kids.push_back(mirror(child, &node));
}

void PatchedTree::forget(const Node& node) {
    const auto found = byId_.find(node.source->id);
    // Which node holds an id is known only while it was the first to hold it.
    if (found->second.node == &node) found->second.node = nullptr;
    if (--found->second.count == 0) byId_.erase(found);
    for (const Node* kid : node.kids) {
        if (!kid->removed) forget(*kid);
    }
}

void PatchedTree::replace(Node& node, const ViewNode& with) {
    forget(node);
    // The index may still name a twin by this node's id text.
    retired_.push_back(std::move(node.source));
    node.own.reset();
    node.kids.clear();
    adopt(node, Shared<ViewNode>(with));
    // The new node stands as given; only the nodes above it change.
    node.changed = false;
    markChanged(node.parent);
}

void PatchedTree::remove(Node& node) {
    forget(node);
    node.removed = true;
    markChanged(node.parent);
}

ViewNode& PatchedTree::ownFields(Node& node) {
    if (!node.own) node.own = std::make_unique<ViewNode>(*node.source);
    markChanged(&node);
    return *node.own;
}

void PatchedTree::markChanged(Node* node) {
    for (; node != nullptr && !node->changed; node = node->parent) node->changed = true;
}

bool PatchedTree::isOnlyKnown(const Ids& ids) {
    return ids.count == 1 && ids.node != nullptr;
}

std::size_t PatchedTree::countOf(std::string_view id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? 0 : found->second.count;
}

Shared<ViewNode> PatchedTree::build(Node& node) {
    return node.changed ? Shared<ViewNode>(buildValue(node)) : node.source;
}

ViewNode PatchedTree::buildValue(Node& node) {
    ViewNode built;
    if (node.own) {
        built = std::move(*node.own);
    } else {
        built = *node.source;
    }
    if (built.children) {
        ViewNode::NodeList children;
        children.reserve(node.kids.size());
        for (Node* kid : node.kids) {
            if (!kid->removed) children.push_back(build(*kid));
        }
        built.children = std::move(children);
    }
    return built;
}

}  // namespace zuv::ui
