#pragma once

// The data table, axes, legend and mark channels of a chart. Numbers here are
// read strictly (no integer for a float), unlike the canvas records.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/codec/Record.h"
#include "protocol/types/GradientGeometry.h"

namespace zuv::view {

struct ChartData {
    // JSON text of one object mapping each column name to its values; kept
    // as sent and parsed by the chart view.
    std::string columnsJson;
    std::int64_t rowCount = 0;

    static constexpr auto wireFields() {
        return std::tuple{wire::field("columnsJson", &ChartData::columnsJson),
                          wire::field("rowCount", &ChartData::rowCount)};
    }
    bool operator==(const ChartData&) const = default;
};

struct ChartAxisConfig {
    std::optional<std::string> position;
    std::optional<std::string> label;
    std::optional<bool> gridLines;
    std::optional<bool> hidden;
    std::optional<std::string> format;
    std::optional<std::string> labelColor;
    std::optional<std::string> gridColor;

    static constexpr auto wireFields() {
        using C = ChartAxisConfig;
        return std::tuple{
            wire::field("position", &C::position),   wire::field("label", &C::label),
            wire::field("gridLines", &C::gridLines), wire::field("hidden", &C::hidden),
            wire::field("format", &C::format),       wire::field("labelColor", &C::labelColor),
            wire::field("gridColor", &C::gridColor)};
    }
    bool operator==(const ChartAxisConfig&) const = default;
};

struct ChartLegendConfig {
    std::optional<std::string> position;
    std::optional<bool> hidden;
    std::optional<std::string> title;

    static constexpr auto wireFields() {
        return std::tuple{wire::field("position", &ChartLegendConfig::position),
                          wire::field("hidden", &ChartLegendConfig::hidden),
                          wire::field("title", &ChartLegendConfig::title)};
    }
    bool operator==(const ChartLegendConfig&) const = default;
};

// One channel of a mark: the column it plots and how it is coloured, the
// gradient's geometry last.
struct PlottableField : GradientGeometry {
    std::optional<std::string> field;
    std::optional<std::string> type;
    std::optional<std::string> label;
    std::optional<std::string> color;
    std::optional<std::string> gradientType;
    std::optional<std::vector<std::string>> colors;

    static constexpr auto wireFields() {
        using P = PlottableField;
        return std::tuple_cat(
            std::tuple{wire::field("field", &P::field), wire::field("type", &P::type),
                       wire::field("label", &P::label), wire::field("color", &P::color),
                       wire::field("gradientType", &P::gradientType),
                       wire::field("colors", &P::colors)},
            wire::inheritedFields<P, GradientGeometry>());
    }
    bool operator==(const PlottableField&) const = default;
};

static_assert(wire::fieldCount<ChartAxisConfig> == 7);
static_assert(wire::fieldCount<PlottableField> == 15);

}  // namespace zuv::view
