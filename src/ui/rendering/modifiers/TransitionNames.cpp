#include "ui/rendering/modifiers/TransitionNames.h"

#include <algorithm>
#include <cmath>

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/modifiers/Limits.h"
#include "ui/rendering/modifiers/NameTable.h"

namespace zuv::ui {

namespace {

using kit::Edge;
using kit::Transition;

// Built on first use: transitions are values with shared parts.
const Names<Transition, 9>& transitions() {
    static const Names<Transition, 9> table{{
        {"identity", Transition::identity()},
        {"opacity", Transition::opacity()},
        {"scale", Transition::scale()},
        {"slide", Transition::slide()},
        {"moveleading", Transition::move(Edge::Leading)},
        {"movetrailing", Transition::move(Edge::Trailing)},
        {"movetop", Transition::move(Edge::Top)},
        {"movebottom", Transition::move(Edge::Bottom)},
        {"push", Transition::push(Edge::Leading)},
    }};
    return table;
}

using kit::ContentTransition;
constexpr Names<ContentTransition, 5> kContentTransitions{{
    {"identity", ContentTransition::Identity},
    {"interpolate", ContentTransition::Interpolate},
    {"numerictext", ContentTransition::NumericText},
    {"numerictextdown", ContentTransition::NumericTextDown},
    {"opacity", ContentTransition::Opacity},
}};

using kit::BlendMode;
constexpr Names<BlendMode, kit::kBlendModeCount> kBlendModes{{
    {"normal", BlendMode::Normal},
    {"multiply", BlendMode::Multiply},
    {"screen", BlendMode::Screen},
    {"overlay", BlendMode::Overlay},
    {"darken", BlendMode::Darken},
    {"lighten", BlendMode::Lighten},
    {"colordodge", BlendMode::ColorDodge},
    {"colorburn", BlendMode::ColorBurn},
    {"softlight", BlendMode::SoftLight},
    {"hardlight", BlendMode::HardLight},
    {"difference", BlendMode::Difference},
    {"exclusion", BlendMode::Exclusion},
    {"hue", BlendMode::Hue},
    {"saturation", BlendMode::Saturation},
    {"color", BlendMode::Color},
    {"luminosity", BlendMode::Luminosity},
}};

std::optional<double> bounded(std::optional<double> value, double (*limit)(double)) {
    return value ? std::optional<double>(limit(*value)) : std::nullopt;
}

// A strict weak order even with NaN: every number before every NaN.
bool earlier(const kit::Keyframe& a, const kit::Keyframe& b) {
    if (std::isnan(a.progress)) return false;
    return std::isnan(b.progress) || a.progress < b.progress;
}

}  // namespace

kit::Transition zuvTransition(std::string_view name) {
    return lookup(transitions(), lowercased(name)).value_or(Transition::identity());
}

kit::ContentTransition zuvContentTransition(std::string_view name) {
    return lookup(kContentTransitions, lowercased(name)).value_or(ContentTransition::Identity);
}

kit::BlendMode zuvBlendMode(std::string_view name) {
    return lookup(kBlendModes, lowercased(name)).value_or(BlendMode::Normal);
}

std::vector<kit::Keyframe> parseKeyframes(const std::vector<view::CustomKeyframe>& keyframes) {
    std::vector<kit::Keyframe> parsed;
    parsed.reserve(keyframes.size());
    for (const auto& keyframe : keyframes) {
        kit::Keyframe frame;
        frame.progress = keyframe.progress;
        if (const auto& m = keyframe.modifiers) {
            frame.opacity = m->opacity;
            frame.scale = bounded(m->scale, limits::scale);
            frame.blur = bounded(m->blur, limits::blurRadius);
            frame.offsetX = bounded(m->offsetX, limits::length);
            frame.offsetY = bounded(m->offsetY, limits::length);
        }
        parsed.push_back(frame);
    }
    std::stable_sort(parsed.begin(), parsed.end(), earlier);
    return parsed;
}

}  // namespace zuv::ui
