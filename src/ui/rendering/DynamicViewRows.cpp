#include "ui/rendering/DynamicViewRows.h"

#include <utility>

namespace zuv::ui {

using kit::RowFlow;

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
    return !kit::isWrapper(DynamicView(std::move(alone), onEvent).body().kind());
}

}  // namespace

// Rows are built after the node holding them, as they come into sight.
class NodeRows::Inputs final : public BuildInput {
  public:
    explicit Inputs(std::weak_ptr<const NodeRows> rows) : rows_(std::move(rows)) {}
    bool unchanged() const override {
        const auto rows = rows_.lock();
        return !rows || allUnchanged(rows->rowInputs_);
    }

  private:
    std::weak_ptr<const NodeRows> rows_;
};

std::shared_ptr<const NodeRows> NodeRows::of(const DynamicView& parent) {
    return make(parent, false);
}

std::shared_ptr<const NodeRows> NodeRows::ofGrid(const DynamicView& parent) {
    return make(parent, true);
}

std::shared_ptr<const NodeRows> NodeRows::make(const DynamicView& parent, bool opensSections) {
    auto rows = std::make_shared<NodeRows>();
    rows->onEvent_ = parent.onEvent();
    if (const auto& children = parent.node().children) {
        if (!rows->collect(*children, std::string(), opensSections)) return nullptr;
    }
    rows->built_.resize(rows->rows_.size());
    noteBuildInput(std::make_shared<const Inputs>(rows));
    return rows;
}

bool NodeRows::collect(const ViewNode::NodeList& nodes, const std::string& scope,
                       bool opensSections) {
    for (const Shared<ViewNode>& node : nodes) {
        if (node->type == view::ViewType::image) return false;
        // A section with wrappers of its own is one cell, as in a grid built whole.
        if (opensSections && node->type == view::ViewType::section && bare(node, onEvent_)) {
            if (!openSection(node, scope)) return false;
            continue;
        }
        if (!isGroup(*node)) {
            add(node, scoped(scope, node->id), RowFlow::Cell);
            continue;
        }
        if (!bare(node, onEvent_)) return false;
        const std::string inner = node->id.empty() ? scope : scoped(scope, node->id);
        if (node->children && !collect(*node->children, inner, opensSections)) return false;
    }
    return true;
}

bool NodeRows::openSection(const Shared<ViewNode>& section, const std::string& scope) {
    const std::string inner = section->id.empty() ? scope : scoped(scope, section->id);
    if (section->props->header()) add(section, scoped(inner, "header"), RowFlow::Header);
    lineBreaks_ = true;
    if (section->children && !collect(*section->children, inner, false)) return false;
    if (section->props->footer()) add(section, scoped(inner, "footer"), RowFlow::Footer);
    lineBreaks_ = true;
    return true;
}

void NodeRows::add(const Shared<ViewNode>& node, std::string id, RowFlow flow) {
    if (flow == RowFlow::Cell && std::exchange(lineBreaks_, false)) flow = RowFlow::NewLine;
    rows_.push_back({node, std::move(id), flow});
}

kit::View NodeRows::row(std::size_t index) const {
    auto& built = built_[index];
    if (!built) {
        const Row& row = rows_[index];
        kit::View view;
        if (row.flow == RowFlow::Header || row.flow == RowFlow::Footer) {
            const view::Props& p = *row.node->props;
            view = kit::text(*(row.flow == RowFlow::Header ? p.header() : p.footer()));
        } else {
            const BuildInputGathering gathering;
            view = DynamicView(row.node, onEvent_).body();
            rowInputs_.insert(rowInputs_.end(), gathering.inputs().begin(),
                              gathering.inputs().end());
        }
        if (view.id() != row.id) view = view.withId(row.id);
        built = view.shared();
    }
    return kit::View(built);
}

}  // namespace zuv::ui
