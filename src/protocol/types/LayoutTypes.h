#pragma once

// Columns and rows of lazy grids, and the columns of tables.

#include <optional>
#include <string>
#include <tuple>

#include "protocol/codec/Record.h"

namespace zuv::view {

// One column of a vertical lazy grid or one row of a horizontal one; an empty
// map is a valid (flexible) item.
struct GridItemSpec {
    std::optional<std::string> size;
    std::optional<double> value;
    std::optional<double> maximum;
    std::optional<double> spacing;
    std::optional<std::string> alignment;  // an alignment name

    static constexpr auto wireFields() {
        return std::tuple{wire::field("size", &GridItemSpec::size),
                          wire::field("value", &GridItemSpec::value),
                          wire::field("maximum", &GridItemSpec::maximum),
                          wire::field("spacing", &GridItemSpec::spacing),
                          wire::field("alignment", &GridItemSpec::alignment)};
    }
    bool operator==(const GridItemSpec&) const = default;
};

struct TableColumnSpec {
    struct ColumnWidthSpec {
        std::string type;
        std::optional<double> value;
        std::optional<double> min;
        std::optional<double> ideal;
        std::optional<double> max;

        static constexpr auto wireFields() {
            return std::tuple{wire::field("type", &ColumnWidthSpec::type),
                              wire::field("value", &ColumnWidthSpec::value),
                              wire::field("min", &ColumnWidthSpec::min),
                              wire::field("ideal", &ColumnWidthSpec::ideal),
                              wire::field("max", &ColumnWidthSpec::max)};
        }
        bool operator==(const ColumnWidthSpec&) const = default;
    };

    std::string id;                        // also the sort key and the key that picks a cell
    std::string title;                     // header title and its tool tip
    std::optional<std::string> alignment;  // carried only
    std::optional<bool> sortable;
    std::optional<ColumnWidthSpec> width;

    static constexpr auto wireFields() {
        return std::tuple{wire::field("id", &TableColumnSpec::id),
                          wire::field("title", &TableColumnSpec::title),
                          wire::field("alignment", &TableColumnSpec::alignment),
                          wire::field("sortable", &TableColumnSpec::sortable),
                          wire::field("width", &TableColumnSpec::width)};
    }
    bool operator==(const TableColumnSpec&) const = default;
};

}  // namespace zuv::view
