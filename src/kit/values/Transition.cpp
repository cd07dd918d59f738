#include "kit/values/Transition.h"

#include <algorithm>

#include "kit/values/Describe.h"

namespace zuv::kit {
namespace {

KeyframeValues valuesOf(const Keyframe& frame) {
    const KeyframeValues neutral;
    return {frame.opacity.value_or(neutral.opacity), frame.scale.value_or(neutral.scale),
            frame.blur.value_or(neutral.blur), frame.offsetX.value_or(neutral.offsetX),
            frame.offsetY.value_or(neutral.offsetY)};
}

bool sameTransition(const std::shared_ptr<const Transition>& a,
                    const std::shared_ptr<const Transition>& b) {
    if (!a || !b) return a == b;
    return *a == *b;
}

}  // namespace

KeyframeValues interpolateKeyframes(const std::vector<Keyframe>& sorted, double progress) {
    if (sorted.empty()) return {};
    const Keyframe* a = &sorted.front();
    const Keyframe* b = &sorted.back();
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        if (sorted[i].progress <= progress && progress <= sorted[i + 1].progress) {
            a = &sorted[i];
            b = &sorted[i + 1];
            break;
        }
    }
    const double span = b->progress - a->progress;
    const double t = span > 0 ? (progress - a->progress) / span : 1.0;
    const KeyframeValues from = valuesOf(*a);
    const KeyframeValues to = valuesOf(*b);
    auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return {mix(from.opacity, to.opacity), mix(from.scale, to.scale), mix(from.blur, to.blur),
            mix(from.offsetX, to.offsetX), mix(from.offsetY, to.offsetY)};
}

bool Transition::operator==(const Transition& other) const {
    return kind == other.kind && edge == other.edge && parts == other.parts &&
           keyframes == other.keyframes && sameTransition(insertion, other.insertion) &&
           sameTransition(removal, other.removal);
}

Transition Transition::of(Kind kind) {
    Transition transition;
    transition.kind = kind;
    return transition;
}

Transition Transition::move(Edge edge) {
    Transition transition = of(Kind::Move);
    transition.edge = edge;
    return transition;
}

Transition Transition::push(Edge edge) {
    Transition transition = of(Kind::Push);
    transition.edge = edge;
    return transition;
}

Transition Transition::asymmetric(Transition insertion, Transition removal) {
    Transition transition = of(Kind::Asymmetric);
    transition.insertion = std::make_shared<const Transition>(std::move(insertion));
    transition.removal = std::make_shared<const Transition>(std::move(removal));
    return transition;
}

Transition Transition::combined(std::vector<Transition> parts) {
    Transition transition = of(Kind::Combined);
    transition.parts = std::move(parts);
    return transition;
}

Transition Transition::custom(std::vector<Keyframe> keyframes) {
    Transition transition = of(Kind::Keyframes);
    std::stable_sort(keyframes.begin(), keyframes.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.progress < b.progress; });
    transition.keyframes = std::move(keyframes);
    return transition;
}

std::string Transition::describe() const {
    static const char* const names[] = {"identity", "opacity",    "scale",    "slide",    "move",
                                        "push",     "asymmetric", "combined", "keyframes"};
    std::string text = names[static_cast<int>(kind)];
    switch (kind) {
        case Kind::Move:
        case Kind::Push:
            return text + "(" + kit::describe(edge) + ")";
        case Kind::Asymmetric:
            return text + "(insertion: " + insertion->describe() +
                   ", removal: " + removal->describe() + ")";
        case Kind::Combined: {
            std::string inner;
            for (const auto& part : parts) inner += (inner.empty() ? "" : ", ") + part.describe();
            return text + "(" + inner + ")";
        }
        case Kind::Keyframes: {
            std::string inner;
            for (const auto& frame : keyframes) {
                Fields fields;
                fields.add("at", frame.progress)
                    .add("opacity", frame.opacity)
                    .add("scale", frame.scale)
                    .add("blur", frame.blur)
                    .add("x", frame.offsetX)
                    .add("y", frame.offsetY);
                inner += (inner.empty() ? "" : ", ") + fields.text();
            }
            return text + "(" + inner + ")";
        }
        default:
            return text;
    }
}

std::string describe(ContentTransition transition) {
    static const char* const names[] = {"identity", "interpolate", "numericText", "numericTextDown",
                                        "opacity"};
    return names[static_cast<int>(transition)];
}

}  // namespace zuv::kit
