#include "ui/rendering/natives/chart/ChartTable.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdlib>

#include "ui/rendering/components/NumberText.h"

namespace zuv::ui::chart {

namespace {

// strtod in the C locale whatever the process's locale is.
std::optional<double> readWhole(const std::string& text) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    char* end = nullptr;
    const double value = strtod_l(text.c_str(), &end, c);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

ColumnTable ColumnTable::parse(const std::string& columnsJson) {
    ColumnTable table;
    nlohmann::json top = nlohmann::json::parse(columnsJson, nullptr, false);
    if (!top.is_object()) return table;
    for (auto& [name, column] : top.items()) {
        if (!column.is_array()) return {};
        table.columns_.emplace(name, std::move(column.get_ref<nlohmann::json::array_t&>()));
    }
    return table;
}

const nlohmann::json* ColumnTable::cell(const std::string& column, std::size_t row) const {
    const auto found = columns_.find(column);
    if (found == columns_.end() || row >= found->second.size()) return nullptr;
    return &found->second[row];
}

std::optional<std::string> ColumnTable::text(const std::string& column, std::size_t row) const {
    const nlohmann::json* value = cell(column, row);
    if (!value) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number_float()) return numberText(value->get<double>());
    return value->dump();
}

std::optional<double> ColumnTable::number(const std::string& column, std::size_t row) const {
    const nlohmann::json* value = cell(column, row);
    if (!value) return std::nullopt;
    if (value->is_number()) return value->get<double>();
    if (value->is_string()) return readWhole(value->get_ref<const std::string&>());
    return std::nullopt;
}

std::vector<std::string> ColumnTable::names() const {
    std::vector<std::string> names;
    for (const auto& [name, column] : columns_) names.push_back(name);
    return names;
}

std::size_t ColumnTable::longestColumn() const {
    std::size_t longest = 0;
    for (const auto& [name, column] : columns_) longest = std::max(longest, column.size());
    return longest;
}

std::size_t ColumnTable::rowsToRead(std::int64_t rowCount) const {
    if (rowCount <= 0) return 0;
    return std::min<std::size_t>(std::size_t(rowCount), longestColumn());
}

}  // namespace zuv::ui::chart
