#pragma once

// The chart's column table: the JSON text of one object whose members are
// columns (arrays of values). One member that is not an array, text that
// does not read, or a top level that is not an object gives an empty table.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zuv::ui::chart {

class ColumnTable {
  public:
    static ColumnTable parse(const std::string& columnsJson);

    // The value's text: a text as it is, a number in its decimal form, any
    // other value as its JSON text. None past the column's end or for a
    // missing column.
    std::optional<std::string> text(const std::string& column, std::size_t row) const;
    // A number, an integer converted, or a text that reads whole as a number
    // in the C locale (no leading blank, nothing left over).
    std::optional<double> number(const std::string& column, std::size_t row) const;

    std::vector<std::string> names() const;
    std::size_t longestColumn() const;
    // The rows a chart reads: rowCount, but never past the longest column
    // (a huge count must not keep the main thread busy), and none when negative.
    std::size_t rowsToRead(std::int64_t rowCount) const;

  private:
    const nlohmann::json* cell(const std::string& column, std::size_t row) const;

    std::map<std::string, nlohmann::json::array_t> columns_;
};

}  // namespace zuv::ui::chart
