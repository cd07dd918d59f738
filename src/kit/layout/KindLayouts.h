#pragma once

// The layouts several kinds share; a kind's own sits in its file under kinds/.

#include "kit/layout/LayoutPass.h"

namespace zuv::kit::layouts {

inline constexpr double kDefaultSpacing = 8;

extern const KindLayout kGreedy;

extern const KindLayout kLayer;
extern const KindLayout kPassThrough;

// Stacks along an axis; also used by the containers built from stacks.
QSizeF measureStack(LayoutPass& pass, const std::vector<View>& children, Axis axis, double spacing,
                    ProposedSize proposal, const LayoutScope& scope);
void placeStack(LayoutPass& pass, const std::vector<View>& children, Axis axis, double spacing,
                Alignment alignment, ProposedSize proposal, const LayoutScope& scope,
                PlacedView& out);

}  // namespace zuv::kit::layouts
