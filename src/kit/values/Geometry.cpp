#include "kit/values/Geometry.h"

#include "kit/values/Describe.h"

namespace zuv::kit {

double alignmentFraction(HorizontalAlignment alignment) {
    return static_cast<double>(static_cast<int>(alignment)) / 2.0;
}

double alignmentFraction(VerticalAlignment alignment) {
    return static_cast<double>(static_cast<int>(alignment)) / 2.0;
}

std::string describe(HorizontalAlignment alignment) {
    static const char* const names[] = {"leading", "center", "trailing"};
    return names[static_cast<int>(alignment)];
}

std::string describe(VerticalAlignment alignment) {
    static const char* const names[] = {"top", "center", "bottom"};
    return names[static_cast<int>(alignment)];
}

std::string describe(const Alignment& alignment) {
    if (alignment == Alignment::center()) return "center";
    return describe(alignment.vertical) + "-" + describe(alignment.horizontal);
}

std::string describe(const UnitPoint& point) {
    return "(" + formatNumber(point.x) + "," + formatNumber(point.y) + ")";
}

std::string describe(Axis axis) {
    return axis == Axis::Horizontal ? "horizontal" : "vertical";
}

std::string describe(Edge edge) {
    static const char* const names[] = {"top", "leading", "bottom", "trailing"};
    return names[static_cast<int>(edge)];
}

std::string describe(const Axes& axes) {
    if (axes.horizontal && axes.vertical) return "both";
    if (axes.horizontal) return "horizontal";
    return axes.vertical ? "vertical" : "none";
}

std::string describe(const EdgeInsets& insets) {
    return Fields()
        .add("top", insets.top)
        .add("leading", insets.leading)
        .add("bottom", insets.bottom)
        .add("trailing", insets.trailing)
        .text();
}

}  // namespace zuv::kit
