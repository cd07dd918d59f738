#include "ui/rendering/DynamicViewRows.h"

#include <utility>

namespace zuv::ui {

namespace views = platform::views;

namespace {

bool isGroup(const ViewNode& node) {
    return node.type == view::ViewType::group || node.type == view::ViewType::forEach;
}

std::string scoped(const std::string& scope, const std::string& id) {
    return scope.empty() ? id : scope + "/" + id;
}

// Whether the node's own view comes without wrappers around it.
bool bare(const Shared<ViewNode>& group, const SharedEventCallback& onEvent) {
    ViewNode alone = *group;
    alone.children.reset();
    return !views::isWrapper(DynamicView(std::move(alone), onEvent).body().kind());
}

}  // namespace

std::shared_ptr<const NodeRows> NodeRows::of(const DynamicView& parent) {
    auto rows = std::make_shared<NodeRows>();
    rows->onEvent_ = parent.onEvent();
    if (const auto& children = parent.node().children) {
        if (!rows->collect(*children, std::string())) return nullptr;
    }
    rows->built_.resize(rows->rows_.size());
    return rows;
}

bool NodeRows::collect(const ViewNode::NodeList& nodes, const std::string& scope) {
    for (const Shared<ViewNode>& node : nodes) {
        if (node->type == view::ViewType::image) return false;
        if (!isGroup(*node)) {
            rows_.push_back({node, scoped(scope, node->id)});
            continue;
        }
        if (!bare(node, onEvent_)) return false;
        const std::string inner = node->id.empty() ? scope : scoped(scope, node->id);
        if (node->children && !collect(*node->children, inner)) return false;
    }
    return true;
}

views::View NodeRows::row(std::size_t index) const {
    auto& built = built_[index];
    if (!built) {
        const Row& row = rows_[index];
        views::View view = DynamicView(row.node, onEvent_).body();
        if (view.id() != row.id) view = view.withId(row.id);
        built = view.shared();
    }
    return views::View(built);
}

}  // namespace zuv::ui
