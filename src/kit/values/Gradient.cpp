#include "kit/values/Gradient.h"

#include "kit/values/Describe.h"

namespace zuv::kit {

Gradient Gradient::evenly(const std::vector<Color>& colors) {
    Gradient gradient;
    const auto count = colors.size();
    for (std::size_t i = 0; i < count; ++i) {
        const double location = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        gradient.stops.push_back({colors[i], location});
    }
    return gradient;
}

std::string GradientFill::describe() const {
    static const char* const kinds[] = {"linear", "radial", "angular", "elliptical"};
    Fields fields;
    switch (kind) {
        case GradientKind::Linear:
            fields.add("start", kit::describe(startPoint)).add("end", kit::describe(endPoint));
            break;
        case GradientKind::Radial:
            fields.add("center", kit::describe(center))
                .add("startRadius", startRadius)
                .add("endRadius", endRadius);
            break;
        case GradientKind::Angular:
            fields.add("center", kit::describe(center))
                .add("startAngle", startAngle)
                .add("endAngle", endAngle);
            break;
        case GradientKind::Elliptical:
            fields.add("center", kit::describe(center))
                .add("startFraction", startRadiusFraction)
                .add("endFraction", endRadiusFraction);
            break;
    }
    std::string stopsText;
    for (const auto& stop : gradient.stops) {
        if (!stopsText.empty()) stopsText += ",";
        stopsText += stop.color.describe() + "@" + formatNumber(stop.location);
    }
    fields.add("stops", "[" + stopsText + "]");
    return std::string(kinds[static_cast<int>(kind)]) + " " + fields.text();
}

}  // namespace zuv::kit
