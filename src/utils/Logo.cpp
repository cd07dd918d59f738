#include "utils/Logo.h"

namespace zuv {
namespace {

using K = LogoStep::Kind;

constexpr LogoStep move(double x, double y) {
    return {K::Move, {{{x, y}}}};
}
constexpr LogoStep line(double x, double y) {
    return {K::Line, {{{x, y}}}};
}
constexpr LogoStep curve(double x1, double y1, double x2, double y2, double x, double y) {
    return {K::Curve, {{{x1, y1}, {x2, y2}, {x, y}}}};
}
constexpr LogoStep close() {
    return {K::Close, {}};
}

// A "Z" with rounded outer corners under a round dot. The circle's control
// points sit at 0.5523 of the radius, the usual cubic fit of a quarter circle.
constexpr std::array kSteps{
    // the letter
    move(64, 150),
    line(285, 150),
    curve(298, 150, 309, 161, 309, 174),
    line(309, 190),
    line(130, 377),
    line(309, 377),
    line(309, 403),
    curve(309, 416, 298, 427, 285, 427),
    line(64, 427),
    curve(51, 427, 40, 416, 40, 403),
    line(40, 387),
    line(219, 200),
    line(40, 200),
    line(40, 174),
    curve(40, 161, 51, 150, 64, 150),
    close(),
    // the dot: centre (174.5, 64), radius 44
    move(218.5, 64),
    curve(218.5, 88.3, 198.8, 108, 174.5, 108),
    curve(150.2, 108, 130.5, 88.3, 130.5, 64),
    curve(130.5, 39.7, 150.2, 20, 174.5, 20),
    curve(198.8, 20, 218.5, 39.7, 218.5, 64),
    close(),
};

}  // namespace

std::span<const LogoStep> logoSteps() {
    return kSteps;
}

}  // namespace zuv
