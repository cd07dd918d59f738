#include "kit/host/ListRows.h"

#include <algorithm>
#include <utility>

#include "kit/host/NativeWidget.h"

namespace zuv::kit {
namespace {

// Built before the first layout: enough to fill a popover and the rows that
// layout samples for its estimate.
constexpr std::size_t kFirstRows = 32;
// Built beyond each edge of the rows in sight, so a small scroll finds them ready.
constexpr std::size_t kSpareRows = 4;

using Range = std::pair<std::size_t, std::size_t>;

Range clamped(Range range, std::size_t count) {
    return {std::min(range.first, count), std::min(range.second, count)};
}

Range wantedRows(const LiveNode& node, std::size_t count) {
    const Range inSight = node.rows().rowsInSight;
    if (inSight == Range{0, 0}) return {0, std::min(count, kFirstRows)};
    return clamped(inSight, count);
}

// A parked subtree is neither shown nor laid out.
void hide(LiveNode& node) {
    node.placed = nullptr;
    if (node.native) node.native->place(nullptr, {}, {});
    for (auto& child : node.children) hide(*child);
    for (auto& slot : node.slotNodes) hide(*slot);
}

}  // namespace

const RowSource* rowSourceOf(const View& view) {
    return withSourcedContent(view.data().payload,
                              [](const auto& content) { return content.source.get(); });
}

std::size_t firstBuiltRow(const View& view) {
    return withSourcedContent(view.data().payload,
                              [](const auto& content) { return content.firstRow; });
}

View withBuiltListRows(LiveNode& node, const View& view) {
    const RowSource* source = rowSourceOf(view);
    if (!source) return view;
    const std::size_t count = source->count();
    const auto [first, last] = wantedRows(node, count);
    const Range built =
        clamped({first > kSpareRows ? first - kSpareRows : 0, last + kSpareRows}, count);
    ViewData data = view.data();
    data.children.clear();
    data.children.reserve(built.second - built.first);
    for (std::size_t row = built.first; row < built.second; ++row) {
        data.children.push_back(source->row(row));
    }
    withSourcedContent(data.payload, [&](auto& content) { content.firstRow = built.first; });
    node.rows().builtRows = built;
    return View(std::make_shared<const ViewData>(std::move(data)));
}

bool listRowsOutOfSight(const LiveNode& node) {
    const RowSource* source = rowSourceOf(node.view);
    if (!source) return false;
    const auto [first, last] = wantedRows(node, source->count());
    const Range built = node.rows().builtRows;
    return first < last && (first < built.first || last > built.second);
}

void keepRowsInSight(LiveNode& node, const PlacedView& placed) {
    if (rowSourceOf(placed.view)) node.rows().rowsInSight = placed.rowsInSight;
}

void parkRow(LiveNode& list, RowKey key, std::unique_ptr<LiveNode> row) {
    hide(*row);
    list.rows().parkedRows.insert_or_assign(std::move(key), std::move(row));
}

std::unique_ptr<LiveNode> unparkRow(LiveNode& list, const RowKey& key) {
    auto& parked = list.rows().parkedRows;
    const auto found = parked.find(key);
    if (found == parked.end()) return nullptr;
    std::unique_ptr<LiveNode> row = std::move(found->second);
    parked.erase(found);
    return row;
}

RowIds::RowIds(const RowSource& source) {
    ids_.reserve(source.count());
    for (std::size_t row = 0; row < source.count(); ++row) ids_.insert(source.id(row));
}

}  // namespace zuv::kit
