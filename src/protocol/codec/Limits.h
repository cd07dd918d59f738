#pragma once

// Bounds on what one frame may hold, shared by everything that must accept
// what a frame can carry.

#include <cstddef>

namespace zuv::wire {

// Containers nested deeper than this reject the frame. A view level costs two
// (node map, children list), so this leaves room for trees ~250 levels deep.
inline constexpr std::size_t kMaxNestingDepth = 512;

}  // namespace zuv::wire
