#pragma once

// Animation curves named by the driver, compared after lowercasing: "linear",
// "easein", "easeout", "easeinout", "spring"; any other name is the default
// animation. Durations default to 0.3 s, springs to response 0.3 and damping
// 0.7; a delay above 0 delays every curve.

#include <optional>
#include <string_view>

#include "kit/values/Animation.h"
#include "protocol/ViewModifier.h"

namespace zuv::ui {

kit::Animation zuvAnimation(std::string_view type, std::optional<double> duration,
                            std::optional<double> delay, std::optional<double> response,
                            std::optional<double> damping);

// The animation an "animation" modifier names; an absent type is "default".
kit::Animation animationFromArgs(const view::ViewModifier::ModifierArgs& args);

}  // namespace zuv::ui
