#pragma once

// The host's side of a list, form or lazy grid whose rows come from a source: only the
// rows layout wants (and a few around them) are built as live children.
// Rows scrolled out of sight are parked, state and all, and come back as they
// were; a parked row goes once its id is no longer among the source's rows.

#include <memory>
#include <string_view>
#include <unordered_set>

#include "kit/host/LiveNode.h"
#include "kit/host/RowState.h"

namespace zuv::kit {

// The row source of a list, form or lazy grid, if its rows come from one.
const RowSource* rowSourceOf(const View& view);
// The source's row that the view's first child was built from.
std::size_t firstBuiltRow(const View& view);

// `view` with the rows in sight of `node` built as its children; without a
// source, `view` as it is.
View withBuiltListRows(LiveNode& node, const View& view);
// Whether the last layout wanted rows that are not built.
bool listRowsOutOfSight(const LiveNode& node);
// Keeps the rows the layout of `placed` wanted, when they come from a source.
void keepRowsInSight(LiveNode& node, const PlacedView& placed);

// Keeps a row that left the built rows.
void parkRow(LiveNode& list, RowKey key, std::unique_ptr<LiveNode> row);
// The parked row known by `key`, taken out of the park; null when none.
std::unique_ptr<LiveNode> unparkRow(LiveNode& list, const RowKey& key);

// The ids of a source's rows, built or not.
class RowIds {
  public:
    explicit RowIds(const RowSource& source);
    bool has(std::string_view id) const { return ids_.contains(id); }

  private:
    std::unordered_set<std::string_view> ids_;
};

}  // namespace zuv::kit
