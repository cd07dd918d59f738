#pragma once

// How a view enters and leaves. Composite transitions share their parts.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/values/Geometry.h"

namespace zuv::kit {

struct Keyframe {
    double progress = 0;
    std::optional<double> opacity;
    std::optional<double> scale;
    std::optional<double> blur;
    std::optional<double> offsetX;
    std::optional<double> offsetY;
    bool operator==(const Keyframe&) const = default;
};

// The effect a set of keyframes gives at one progress.
struct KeyframeValues {
    double opacity = 1;
    double scale = 1;
    double blur = 0;
    double offsetX = 0;
    double offsetY = 0;
    bool operator==(const KeyframeValues&) const = default;
};

// Keyframes sorted by progress: linear between the pair around `progress`,
// extended along the first-to-last line outside them; missing values are neutral.
KeyframeValues interpolateKeyframes(const std::vector<Keyframe>& sorted, double progress);

struct Transition {
    enum class Kind {
        Identity,
        Opacity,
        Scale,
        Slide,
        Move,
        Push,
        Asymmetric,
        Combined,
        Keyframes
    };

    Kind kind = Kind::Identity;
    Edge edge = Edge::Leading;                    // Move, Push
    std::shared_ptr<const Transition> insertion;  // Asymmetric
    std::shared_ptr<const Transition> removal;    // Asymmetric
    std::vector<Transition> parts;                // Combined
    std::vector<Keyframe> keyframes;              // Keyframes, sorted

    bool operator==(const Transition& other) const;

    static Transition identity() { return {}; }
    static Transition opacity() { return of(Kind::Opacity); }
    static Transition scale() { return of(Kind::Scale); }
    static Transition slide() { return of(Kind::Slide); }
    static Transition move(Edge edge);
    static Transition push(Edge edge);
    static Transition asymmetric(Transition insertion, Transition removal);
    static Transition combined(std::vector<Transition> parts);
    static Transition custom(std::vector<Keyframe> keyframes);  // sorts, stably

    std::string describe() const;

  private:
    static Transition of(Kind kind);
};

enum class ContentTransition { Identity, Interpolate, NumericText, NumericTextDown, Opacity };
std::string describe(ContentTransition transition);

}  // namespace zuv::kit
