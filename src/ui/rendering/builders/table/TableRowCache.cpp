#include "ui/rendering/builders/table/TableRowCache.h"

#include "ui/rendering/DynamicView.h"

#include "kit/Views.h"

namespace zuv::ui {

TableRowCache::TableRowCache()
    : latest_(std::make_shared<SharedEventCallback>()),
      relay_(std::make_shared<const EventCallback>(
          [latest = latest_](const std::string& nodeId, const std::string& event) {
              sendEvent(*latest, nodeId, event);
          })) {}

TableRowCache& TableRowCache::in(std::shared_ptr<kit::TableRowsMemo>& memo) {
    auto* cache = dynamic_cast<TableRowCache*>(memo.get());
    if (!cache) {
        memo.reset(new TableRowCache());
        cache = static_cast<TableRowCache*>(memo.get());
    }
    return *cache;
}

std::vector<kit::View> TableRowCache::rows(const TableCells& cells, std::size_t first,
                                           std::size_t last, const SharedEventCallback& onEvent) {
    *latest_ = onEvent;
    ++build_;
    std::vector<kit::View> built;
    built.reserve(last - first);
    for (std::size_t r = first; r < last; ++r) built.push_back(row(cells, r));
    std::erase_if(rows_, [this](const auto& kept) { return kept.second.build != build_; });
    return built;
}

const TableRowCache::Cell* TableRowCache::keptCell(const Row& row, std::size_t position,
                                                   const std::string& column,
                                                   const Shared<ViewNode>* node) {
    const Cell* kept = position < row.cells.size() && row.cells[position].columnId == column
                           ? &row.cells[position]
                           : nullptr;
    // Columns that moved keep their cells.
    for (std::size_t i = 0; !kept && i < row.cells.size(); ++i) {
        if (row.cells[i].columnId == column) kept = &row.cells[i];
    }
    if (!kept || kept->node.has_value() != (node != nullptr)) return nullptr;
    if (!allUnchanged(kept->inputs)) return nullptr;
    return !node || *kept->node == **node ? kept : nullptr;
}

kit::View TableRowCache::row(const TableCells& cells, std::size_t r) {
    Row& kept = rows_[cells.rowId(r)];
    // A repeated row id builds its rows anew.
    const bool known = kept.build != 0 && kept.build != build_;
    const auto& columns = cells.columns();
    std::vector<Cell> shown;
    shown.reserve(columns.size());
    bool same = known && kept.cells.size() == columns.size();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const Shared<ViewNode>* node = cells.cellAt(r, columns[c]);
        const Cell* reused = known ? keptCell(kept, c, columns[c].id, node) : nullptr;
        if (reused) {
            shown.push_back(*reused);
            same = same && reused == &kept.cells[c];
            continue;
        }
        same = false;
        const BuildInputGathering gathering;
        kit::View view = node ? DynamicView(*node, relay_).body() : kit::empty();
        shown.push_back({columns[c].id, node ? *node : Shared<ViewNode>(), std::move(view),
                         gathering.inputs()});
    }
    if (!same) {
        std::vector<kit::View> views;
        views.reserve(shown.size());
        for (const Cell& cell : shown) views.push_back(cell.view);
        kept.view = kit::zstack(std::move(views)).withId(cells.rowId(r));
    }
    kept.cells = std::move(shown);
    kept.build = build_;
    return kept.view;
}

}  // namespace zuv::ui
