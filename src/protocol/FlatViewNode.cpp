#include "protocol/FlatViewNode.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>

#include "protocol/ViewNode.h"

namespace zuv {
namespace {

// Deeper ids are built first, so every node finds the deeper nodes it names.
std::size_t depthOf(std::string_view id) {
    return std::size_t(std::count(id.begin(), id.end(), '.'));
}

struct BuiltNode {
    Shared<ViewNode> node;
    std::size_t size;    // nodes in its tree, each shared node counted where it appears
    std::size_t height;  // node levels in its tree, itself included
};

// One flat node at a time, in build order. The lists a node names are
// resolved against the nodes built so far; a node named from many places is
// shared, not copied.
class FlatTreeBuilder {
  public:
    explicit FlatTreeBuilder(std::size_t count) { built_.reserve(count); }

    // False when the node's tree passes a cap; nothing is stored then.
    bool add(FlatViewNode& flat) {
        size_ = 1;
        height_ = 1;
        ViewNode node{flat.id,
                      flat.type,
                      std::move(flat.props),
                      namedList(flat.childIds),
                      std::move(flat.modifiers),
                      namedOne(flat.backgroundId),
                      namedOne(flat.overlayId),
                      namedList(flat.contextMenuIds),
                      std::move(flat.slot),
                      std::move(flat.animationContext)};
        if (size_ > kMaxFlatTreeNodes || height_ > kMaxFlatTreeDepth) return false;
        // Later nodes of the same id replace earlier ones; the key views the
        // flat node's id, which outlives the map.
        built_.insert_or_assign(std::string_view(flat.id),
                                BuiltNode{Shared<ViewNode>(std::move(node)), size_, height_});
        return true;
    }

    [[nodiscard]] const BuiltNode* find(std::string_view id) const {
        const auto it = built_.find(id);
        return it == built_.end() ? nullptr : &it->second;
    }

  private:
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

    std::unordered_map<std::string_view, BuiltNode> built_;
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
