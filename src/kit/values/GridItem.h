#pragma once

// Columns of a vertical lazy grid, rows of a horizontal one.

#include <limits>
#include <optional>
#include <string>

#include "kit/values/Geometry.h"

namespace zuv::kit {

struct GridItem {
    enum class Size { Fixed, Flexible, Adaptive };

    Size size = Size::Flexible;
    double minimum = 10;  // Fixed: the length
    double maximum = std::numeric_limits<double>::infinity();
    std::optional<double> spacing;  // after this item; absent: the grid's spacing
    std::optional<Alignment> alignment;

    bool operator==(const GridItem&) const = default;

    static GridItem fixed(double length);
    static GridItem flexible(double minimum = 10,
                             double maximum = std::numeric_limits<double>::infinity());
    static GridItem adaptive(double minimum,
                             double maximum = std::numeric_limits<double>::infinity());

    std::string describe() const;
};

struct PinnedViews {
    bool headers = false;
    bool footers = false;
    bool operator==(const PinnedViews&) const = default;
};

}  // namespace zuv::kit
