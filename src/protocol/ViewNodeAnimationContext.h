#pragma once

// Per-node animation settings. A context with no field set is still present:
// the node then animates with the render engine's default animation.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "protocol/codec/Record.h"

namespace zuv::view {

struct AnimationContext {
    std::optional<std::string> animationType;  // curve name; absent: the default curve
    std::optional<double> animationDuration;   // seconds
    std::optional<double> animationDelay;      // seconds
    std::optional<double> springResponse;      // seconds
    std::optional<double> springDamping;       // damping fraction

    static constexpr auto wireFields() {
        using A = AnimationContext;
        return std::tuple{wire::field("animationType", &A::animationType),
                          wire::field("animationDuration", &A::animationDuration),
                          wire::field("animationDelay", &A::animationDelay),
                          wire::field("springResponse", &A::springResponse),
                          wire::field("springDamping", &A::springDamping)};
    }
    bool operator==(const AnimationContext& other) const;
};

}  // namespace zuv::view

// Each field in order: a marker for absence, or one for presence and the
// value (-0 hashes as 0, so equal contexts hash alike).
template <>
struct std::hash<zuv::view::AnimationContext> {
    std::size_t operator()(const zuv::view::AnimationContext& context) const noexcept;
};
