#pragma once

// The rows of a list or form node, or the cells of a lazy grid node, as a row
// source: each row's DynamicView is built the first time it is asked for and
// kept for the render; what the rows built so far read from outside their
// nodes counts as an input of the node that holds them. Groups and for-eaches among the children
// are spliced into rows of their own, their ids scoped by the group's, as a container would show
// them; a grid opens its sections the same way, their headers and footers becoming rows that span
// it.

#include <memory>
#include <string>
#include <vector>

#include "ui/rendering/BuildInputs.h"
#include "ui/rendering/DynamicView.h"

namespace zuv::ui {

class NodeRows : public kit::RowSource {
  public:
    // Null when a group among the children has wrappers of its own (they
    // wrap each of its rows) or a child's view may be a group itself (an
    // image): those rows are built together instead.
    static std::shared_ptr<const NodeRows> of(const DynamicView& parent);
    static std::shared_ptr<const NodeRows> ofGrid(const DynamicView& parent);

    std::size_t count() const override { return rows_.size(); }
    const std::string& id(std::size_t row) const override { return rows_[row].id; }
    kit::View row(std::size_t row) const override;
    kit::RowFlow flow(std::size_t row) const override { return rows_[row].flow; }

  private:
    class Inputs;
    struct Row {
        Shared<ViewNode> node;  // headers and footers: their section's
        std::string id;         // the node's, scoped by the groups it was spliced from
        kit::RowFlow flow = kit::RowFlow::Cell;
    };
    static std::shared_ptr<const NodeRows> make(const DynamicView& parent, bool opensSections);
    bool collect(const ViewNode::NodeList& nodes, const std::string& scope, bool opensSections);
    bool openSection(const Shared<ViewNode>& section, const std::string& scope);
    void add(const Shared<ViewNode>& node, std::string id, kit::RowFlow flow);

    SharedEventCallback onEvent_;
    std::vector<Row> rows_;
    bool lineBreaks_ = false;  // the next cell starts a new line of the grid
    mutable std::vector<std::shared_ptr<const kit::ViewData>> built_;
    mutable BuildInputs rowInputs_;  // of the rows built so far
};

}  // namespace zuv::ui
