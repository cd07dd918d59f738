#pragma once

// Transition, content-transition and blend-mode words, compared after
// lowercasing; a word outside its table gives identity, identity and normal.

#include <string_view>
#include <vector>

#include "kit/values/BlendMode.h"
#include "kit/values/Transition.h"
#include "protocol/ViewModifier.h"

namespace zuv::ui {

kit::Transition zuvTransition(std::string_view name);
kit::ContentTransition zuvContentTransition(std::string_view name);
kit::BlendMode zuvBlendMode(std::string_view name);

// Keyframes sorted by progress, stably; a progress that is not a number sorts
// after every other, so the rest keep a well-defined order.
std::vector<kit::Keyframe> parseKeyframes(const std::vector<view::CustomKeyframe>& keyframes);

}  // namespace zuv::ui
