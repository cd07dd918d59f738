#include "kit/values/GridItem.h"

#include <cmath>

#include "kit/values/Describe.h"
#include "kit/values/Sanitize.h"

namespace zuv::kit {
namespace {

// A minimum is a finite length ≥ 0; a maximum may be infinite but never below the minimum.
GridItem bounded(GridItem::Size size, double minimum, double maximum) {
    GridItem item;
    item.size = size;
    item.minimum = nonNegative(minimum);
    item.maximum = std::isnan(maximum) ? std::numeric_limits<double>::infinity()
                                       : std::max(maximum, item.minimum);
    return item;
}

}  // namespace

GridItem GridItem::fixed(double length) {
    const double side = nonNegative(length);
    return bounded(Size::Fixed, side, side);
}

GridItem GridItem::flexible(double minimum, double maximum) {
    return bounded(Size::Flexible, minimum, maximum);
}

GridItem GridItem::adaptive(double minimum, double maximum) {
    return bounded(Size::Adaptive, minimum, maximum);
}

std::string GridItem::describe() const {
    static const char* const names[] = {"fixed", "flexible", "adaptive"};
    Fields fields;
    if (size == Size::Fixed) {
        fields.add("length", minimum);
    } else {
        fields.add("min", minimum).add("max", maximum);
    }
    fields.add("spacing", spacing);
    if (alignment) fields.add("alignment", kit::describe(*alignment));
    return std::string(names[static_cast<int>(size)]) + "(" + fields.text() + ")";
}

}  // namespace zuv::kit
