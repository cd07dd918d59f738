#include "kit/animation/ContentCrossfade.h"

#include <algorithm>
#include <cmath>

namespace zuv::kit {

ContentCrossfade ContentCrossfade::at(ContentTransition transition, double progress) {
    if (transition == ContentTransition::Identity || !std::isfinite(progress)) return {};
    const double p = std::clamp(progress, 0.0, 1.0);
    return {1 - p, p};
}

}  // namespace zuv::kit
