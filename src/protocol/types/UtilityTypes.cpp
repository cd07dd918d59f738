#include "protocol/types/UtilityTypes.h"

namespace zuv::wire {

void Codec<view::GradientStop>::write(WireWriter& out, const view::GradientStop& stop) {
    out.arrayHeader(2);
    out.float64(stop.position);
    out.text(stop.color);
}

}  // namespace zuv::wire
