#include "ui/PatchedTree.h"

#include <algorithm>
#include <tuple>
#include <type_traits>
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

// Every field of `node` but its children, which the caller lists anew: a
// node above a changed one is copied without first copying its list.
ViewNode withEmptyChildren(const ViewNode& node) {
    ViewNode copy;
    std::apply(
        [&](const auto&... fields) {
            auto copyField = [&](const auto& field) {
                if constexpr (std::is_same_v<decltype(field.member),
                                             decltype(&ViewNode::children)>) {
                    if (node.children) copy.children.emplace();
                } else {
                    copy.*field.member = node.*field.member;
                }
            };
            (copyField(fields), ...);
        },
        ViewNode::wireFields());
    return copy;
}

}  // namespace

PatchedTree::PatchedTree(ViewNode root, const std::vector<message::Patch>& patches)
    : rootSource_(std::move(root)) {
    byId_.watch(kRemovedNodeId);
    for (const auto& patch : patches) {
        byId_.watch(patch.id);
        if (patch.op == "insert") byId_.watch(insertParentId(patch.id));
    }
}

void PatchedTree::apply(const message::Patch& patch, std::ostream& out) {
    if (!walked_) {
        if (root_ == kNone) {
            const std::size_t count = nodesIn(*rootSource_);
            entries_.reserve(count);
            root_ = add(rootSource_, kNone);
            addChildren(root_);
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
    if (root_ == kNone || !entries_[root_].changed) return *rootSource_;
    return buildValue(root_);
}

bool PatchedTree::changesOneNode(const message::Patch& patch) const {
    // The walk drops every removed node it passes, wherever the patch aims.
    if (countOf(kRemovedNodeId) > 0) return false;
    if (patch.op == "insert") {
        if (!patch.node) return true;  // nothing to insert: changes nothing
        if (countOf(patch.id) != 0) return false;
        const NodeIds::Holders* parent = byId_.find(insertParentId(patch.id));
        return parent == nullptr || isOnlyKnown(parent);
    }
    const NodeIds::Holders* found = byId_.find(patch.id);
    return found == nullptr || (isOnlyKnown(found) && found->node != root_);
}

void PatchedTree::applyToOne(const message::Patch& patch, std::ostream& out) {
    if (patch.op == "insert") {
        if (patch.node) insert(patch);
        return;
    }
    const NodeIds::Holders* found = byId_.find(patch.id);
    if (found == nullptr) return;
    const Index at = found->node;
    if (patch.op == "replace") {
        if (!patch.node) return;
        if (patch.node->id == kRemovedNodeId) {
            remove(at);
        } else {
            replace(at, *patch.node);
        }
    } else if (patch.op == "props") {
        if (patch.props) {
            Shared<view::Props> merged = mergeProps(value(at).props, *patch.props, out);
            ownFields(at).props = std::move(merged);
        }
    } else if (patch.op == "modifiers") {
        ownFields(at).modifiers = patch.modifiers;
    } else if (patch.op == "remove") {
        remove(at);
    }
}

void PatchedTree::insert(const message::Patch& patch) {
    const NodeIds::Holders* found = byId_.find(insertParentId(patch.id));
    if (found == nullptr) return;
    const Index parent = found->node;
    if (!value(parent).children) return;
    std::erase_if(ownKids(parent), [this](Index kid) { return entries_[kid].removed; });
    const Index added = add(held_.emplace_back(*patch.node), parent);
    addChildren(added);
    std::vector<Index>& kids = *entries_[parent].kids;
    const auto position = extractIndex(patch.id, value(parent).id);
    if (position && *position >= 0 && std::uint64_t(*position) <= kids.size()) {
        kids.insert(kids.begin() + std::ptrdiff_t(*position), added);
    } else {
        kids.push_back(added);
    }
    markChanged(parent);
}

PatchedTree::Index PatchedTree::add(const Shared<ViewNode>& holder, Index parent) {
    const auto at = Index(entries_.size());
    entries_.push_back({.holder = &holder, .parent = parent});
    countHolder(holder->id, at);
    return at;
}

void PatchedTree::addChildren(Index at) {
    const ViewNode& node = **entries_[at].holder;
    if (!node.children || node.children->empty()) return;
    const auto first = Index(entries_.size());
    entries_[at].firstKid = first;
    for (const auto& child : *node.children) add(child, at);
    for (Index kid = first; kid < first + node.children->size(); ++kid) addChildren(kid);
}

void PatchedTree::forget(Index at) {
    if (NodeIds::Holders* ids = byId_.watched((*entries_[at].holder)->id)) {
        // Which node holds an id is known only while it was the first to hold it.
        if (ids->node == at) ids->node = kNone;
        --ids->count;
    }
    forEachKid(at, [this](Index kid) {
        if (!entries_[kid].removed) forget(kid);
    });
}

void PatchedTree::replace(Index at, const ViewNode& with) {
    forget(at);
    Entry& entry = entries_[at];
    entry.own.reset();
    entry.kids.reset();
    entry.firstKid = kNone;
    entry.holder = &held_.emplace_back(with);
    countHolder(with.id, at);
    addChildren(at);
    // The new node stands as given; only the nodes above it change.
    entries_[at].changed = false;
    markChanged(entries_[at].parent);
}

void PatchedTree::countHolder(std::string_view id, Index at) {
    NodeIds::Holders* ids = byId_.watched(id);
    if (ids != nullptr && ids->count++ == 0) ids->node = at;
}

void PatchedTree::remove(Index at) {
    forget(at);
    entries_[at].removed = true;
    markChanged(entries_[at].parent);
}

ViewNode& PatchedTree::ownFields(Index at) {
    Entry& entry = entries_[at];
    if (!entry.own) entry.own = std::make_shared<ViewNode>(**entry.holder);
    markChanged(at);
    return *entry.own;
}

std::vector<PatchedTree::Index>& PatchedTree::ownKids(Index at) {
    Entry& entry = entries_[at];
    if (!entry.kids) {
        auto kids = std::make_unique<std::vector<Index>>();
        forEachKid(at, [&kids](Index kid) { kids->push_back(kid); });
        entry.kids = std::move(kids);
    }
    return *entry.kids;
}

void PatchedTree::markChanged(Index at) {
    for (; at != kNone && !entries_[at].changed; at = entries_[at].parent) {
        entries_[at].changed = true;
    }
}

const ViewNode& PatchedTree::value(Index at) const {
    const Entry& entry = entries_[at];
    return entry.own ? *entry.own : **entry.holder;
}

template <class Visit>
void PatchedTree::forEachKid(Index at, const Visit& visit) const {
    const Entry& entry = entries_[at];
    if (entry.kids) {
        for (const Index kid : *entry.kids) visit(kid);
        return;
    }
    if (entry.firstKid == kNone) return;
    const auto end = Index(entry.firstKid + (*entry.holder)->children->size());
    for (Index kid = entry.firstKid; kid < end; ++kid) visit(kid);
}

bool PatchedTree::isOnlyKnown(const NodeIds::Holders* holders) {
    return holders->count == 1 && holders->node != kNone;
}

std::size_t PatchedTree::countOf(std::string_view id) const {
    const NodeIds::Holders* found = byId_.find(id);
    return found == nullptr ? 0 : found->count;
}

Shared<ViewNode> PatchedTree::build(Index at) {
    Entry& entry = entries_[at];
    if (!entry.changed) return *entry.holder;
    if (!entry.own) entry.own = std::make_shared<ViewNode>(withEmptyChildren(**entry.holder));
    buildChildren(at, *entry.own);
    return Shared<ViewNode>(std::shared_ptr<const ViewNode>(std::move(entry.own)));
}

ViewNode PatchedTree::buildValue(Index at) {
    Entry& entry = entries_[at];
    ViewNode built = entry.own ? std::move(*entry.own) : withEmptyChildren(**entry.holder);
    buildChildren(at, built);
    return built;
}

void PatchedTree::buildChildren(Index at, ViewNode& node) {
    if (!node.children) return;
    const Entry& entry = entries_[at];
    ViewNode::NodeList children;
    children.reserve(entry.kids ? entry.kids->size() : (*entry.holder)->children->size());
    forEachKid(at, [this, &children](Index kid) {
        if (!entries_[kid].removed) children.push_back(build(kid));
    });
    node.children = std::move(children);
}

}  // namespace zuv::ui
