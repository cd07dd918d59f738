#include <string>
#include <vector>

#include "ui/rendering/modifiers/Appliers.h"
#include "ui/rendering/modifiers/Limits.h"
#include "ui/rendering/modifiers/TransitionNames.h"

namespace zuv::ui {

namespace {

using kit::Transition;

kit::Transition named(const std::string* name, std::string_view absent) {
    return zuvTransition(name ? std::string_view(*name) : absent);
}

Transition combined(const std::vector<std::string>* names) {
    if (!names || names->empty()) return Transition::identity();
    std::vector<Transition> parts;
    parts.reserve(names->size());
    for (const auto& name : *names) parts.push_back(zuvTransition(name));
    return Transition::combined(std::move(parts));
}

Transition custom(const std::vector<view::CustomKeyframe>* keyframes) {
    if (!keyframes || keyframes->empty()) return Transition::opacity();
    // Already in order; the kit's own sort has no order for a NaN progress.
    Transition transition;
    transition.kind = Transition::Kind::Keyframes;
    transition.keyframes = parseKeyframes(*keyframes);
    return transition;
}

// The configuration kind is compared exactly; an unknown kind is "simple".
Transition configured(const std::string& kind, const Args& args) {
    if (kind == "asymmetric") {
        return Transition::asymmetric(named(args.transitionInsertion(), "opacity"),
                                      named(args.transitionRemoval(), "opacity"));
    }
    if (kind == "combined") return combined(args.transitionList());
    if (kind == "custom") return custom(args.customKeyframes());
    return named(args.transitionValue(), "identity");
}

}  // namespace

// "animation" is read where a tree is stored, not here.
View applyAnimation(const View& view, const Args&) {
    return view;
}

View applyTransition(const View& view, const Args& args) {
    if (const std::string* kind = args.transitionConfigType()) {
        return view.transition(configured(*kind, args));
    }
    const std::string* name = args.transitionType();
    return name ? view.transition(zuvTransition(*name)) : view;
}

View applyContentTransition(const View& view, const Args& args) {
    const std::string* name = args.transitionType();
    return name ? view.contentTransition(zuvContentTransition(*name)) : view;
}

View applyBlendMode(const View& view, const Args& args) {
    const std::string* mode = args.mode();
    return mode ? view.blendMode(zuvBlendMode(*mode)) : view;
}

View applyScale(const View& view, const Args& args) {
    const double* factor = args.scale();
    return factor ? view.scale(limits::scale(*factor)) : view;
}

}  // namespace zuv::ui
