#include "ui/rendering/modifiers/AnimationNames.h"

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/modifiers/Args.h"
#include "ui/rendering/modifiers/NameTable.h"

namespace zuv::ui {

namespace {

constexpr double kDefaultDuration = 0.3;
constexpr double kDefaultResponse = 0.3;
constexpr double kDefaultDamping = 0.7;

using Timed = kit::Animation (*)(double);
constexpr Names<Timed, 4> kTimedCurves{{
    {"linear", &kit::Animation::linear},
    {"easein", &kit::Animation::easeIn},
    {"easeout", &kit::Animation::easeOut},
    {"easeinout", &kit::Animation::easeInOut},
}};

kit::Animation curveNamed(const std::string& word, std::optional<double> duration,
                          std::optional<double> response, std::optional<double> damping) {
    if (const auto timed = lookup(kTimedCurves, word)) {
        return (*timed)(duration.value_or(kDefaultDuration));
    }
    if (word == "spring") {
        return kit::Animation::spring(response.value_or(kDefaultResponse),
                                      damping.value_or(kDefaultDamping));
    }
    return kit::Animation{};
}

}  // namespace

kit::Animation zuvAnimation(std::string_view type, std::optional<double> duration,
                            std::optional<double> delay, std::optional<double> response,
                            std::optional<double> damping) {
    kit::Animation animation = curveNamed(lowercased(type), duration, response, damping);
    // NaN fails the comparison, so it stays undelayed like 0 and negatives.
    if (delay && *delay > 0) animation = animation.delayed(*delay);
    return animation;
}

kit::Animation animationFromArgs(const Args& args) {
    const std::string* type = args.animationType();
    return zuvAnimation(type ? *type : "default", optionalOf(args.animationDuration()),
                        optionalOf(args.animationDelay()), optionalOf(args.springResponse()),
                        optionalOf(args.springDamping()));
}

}  // namespace zuv::ui
