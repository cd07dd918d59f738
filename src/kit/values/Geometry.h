#pragma once

// Unit points, alignments, edges, axes and edge insets.

#include <string>

namespace zuv::kit {

// x from the leading edge (0) to the trailing edge (1), y from the top (0) to the bottom (1).
struct UnitPoint {
    double x = 0.5;
    double y = 0.5;
    bool operator==(const UnitPoint&) const = default;
    static constexpr UnitPoint center() { return {0.5, 0.5}; }
    static constexpr UnitPoint top() { return {0.5, 0}; }
    static constexpr UnitPoint bottom() { return {0.5, 1}; }
};

enum class HorizontalAlignment { Leading, Center, Trailing };
enum class VerticalAlignment { Top, Center, Bottom };

struct Alignment {
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Center;
    bool operator==(const Alignment&) const = default;
    static constexpr Alignment center() { return {}; }
    static constexpr Alignment topLeading() {
        return {HorizontalAlignment::Leading, VerticalAlignment::Top};
    }
};

// Fraction of the free space that lies before the aligned view: 0, 0.5 or 1.
double alignmentFraction(HorizontalAlignment alignment);
double alignmentFraction(VerticalAlignment alignment);

std::string describe(HorizontalAlignment alignment);
std::string describe(VerticalAlignment alignment);
std::string describe(const Alignment& alignment);
std::string describe(const UnitPoint& point);

enum class Axis { Horizontal, Vertical };
enum class Edge { Top, Leading, Bottom, Trailing };

struct Axes {
    bool horizontal = false;
    bool vertical = true;
    bool operator==(const Axes&) const = default;
};

std::string describe(Axis axis);
std::string describe(Edge edge);
std::string describe(const Axes& axes);

struct EdgeInsets {
    double top = 0;
    double leading = 0;
    double bottom = 0;
    double trailing = 0;
    bool operator==(const EdgeInsets&) const = default;
    static constexpr EdgeInsets all(double value) { return {value, value, value, value}; }
    double horizontal() const { return leading + trailing; }
    double vertical() const { return top + bottom; }
};

std::string describe(const EdgeInsets& insets);

}  // namespace zuv::kit
