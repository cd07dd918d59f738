#pragma once

// What the wrappers carry. A wrapper has one content view (its first child).

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "kit/Environment.h"
#include "kit/values/Animation.h"
#include "kit/values/BlendMode.h"
#include "kit/values/Color.h"
#include "kit/values/Geometry.h"
#include "kit/values/Shape.h"
#include "kit/values/Transition.h"

namespace zuv::kit {

struct PaddingWrapper {
    EdgeInsets insets;  // negative insets pull the content outwards
};

// Bounds on the proposal and the answer; an infinite maximum means "as much as offered".
struct FlexibleFrame {
    std::optional<double> minWidth, idealWidth, maxWidth;
    std::optional<double> minHeight, idealHeight, maxHeight;
    Alignment alignment;

    // Non-finite values count as absent (an infinite maximum stays), negative
    // ones as 0, and a minimum above its maximum raises the maximum.
    FlexibleFrame sanitized() const;
};

struct FixedFrame {
    std::optional<double> width, height;
    Alignment alignment;
    FixedFrame sanitized() const;
};

struct OffsetWrapper {
    double x = 0, y = 0;
};

struct ScaleWrapper {
    double x = 1, y = 1;  // zero or negative scales are drawn as they are (zero: nothing)
    UnitPoint anchor = UnitPoint::center();
};

struct OpacityWrapper {
    double opacity = 1;  // clamped to 0…1 when painting
};

struct ClipWrapper {
    Shape shape;
};

struct ShadowWrapper {
    Color color = Color::black().opacity(0.2);
    double radius = 4;
    double x = 0, y = 2;
};

struct BlurWrapper {
    double radius = 0;
    bool opaque = false;
};

struct BlendWrapper {
    BlendMode mode = BlendMode::Normal;
};

// Background and overlay: the layer view is proposed the content's size.
struct LayerWrapper {
    Alignment alignment;
};

// A rectangle stroked inside the view's bounds.
struct BorderWrapper {
    Color color = Color::gray();
    double width = 1;
};

struct EnvironmentWrapper {
    EnvironmentPatch patch;
};

// Changes inside animate with `animation` when `value` differs from the last render's.
struct AnimationWrapper {
    Animation animation;
    std::uint64_t value = 0;
};

struct TransitionWrapper {
    Transition transition;
};

struct ContentTransitionWrapper {
    ContentTransition transition = ContentTransition::Identity;
};

struct ContextMenuWrapper {};  // the items are the view's menu-item slots

struct DropWrapper {
    // Dropped items: file paths, absolute addresses or plain texts.
    std::function<void(const std::vector<std::string>&)> onDrop;
};

struct HoverWrapper {
    std::function<void(bool)> onHover;
};

struct TapWrapper {
    std::function<void()> onTap;
};

struct TooltipWrapper {
    std::string text;
};

}  // namespace zuv::kit
