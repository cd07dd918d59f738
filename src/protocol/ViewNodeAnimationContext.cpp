#include "protocol/ViewNodeAnimationContext.h"

#include "protocol/ViewNodeEquality.h"

namespace zuv::view {

bool AnimationContext::operator==(const AnimationContext& other) const {
    return sameFields(*this, other);
}

}  // namespace zuv::view

namespace {

void combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

std::size_t hashOf(const std::string& text) {
    return zuv::view::canonicalHash(text);
}
std::size_t hashOf(double number) {
    return std::hash<double>{}(number == 0 ? 0.0 : number);
}

}  // namespace

std::size_t std::hash<zuv::view::AnimationContext>::operator()(
    const zuv::view::AnimationContext& context) const noexcept {
    std::size_t seed = 0;
    std::apply(
        [&](const auto&... f) {
            auto add = [&](const auto& value) {
                combine(seed, value ? 1 : 0);
                if (value) combine(seed, hashOf(*value));
            };
            (add(context.*f.member), ...);
        },
        zuv::view::AnimationContext::wireFields());
    return seed;
}
