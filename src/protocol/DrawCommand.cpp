#include "protocol/DrawCommand.h"

#include <type_traits>

namespace zuv::view {
namespace {

template <class A, class B>
constexpr bool sameMember(A DrawCommand::*a, B DrawCommand::*b) {
    if constexpr (std::is_same_v<A, B>) {
        return a == b;
    } else {
        return false;
    }
}

template <class Member>
constexpr bool isIgnored(Member DrawCommand::*member) {
    return std::apply([&](auto... ignored) { return (sameMember(member, ignored) || ...); },
                      DrawCommand::ignoredInEquality());
}

}  // namespace

bool DrawCommand::operator==(const DrawCommand& other) const {
    return std::apply(
        [&](const auto&... f) {
            return ((isIgnored(f.member) || this->*f.member == other.*f.member) && ...);
        },
        wireFields());
}

}  // namespace zuv::view
