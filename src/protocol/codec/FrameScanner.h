#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "protocol/codec/Limits.h"
#include "protocol/codec/Value.h"

namespace zuv::wire {

// Checks that `bytes` starts with one well-formed MessagePack value: no
// reserved byte, every map key a UTF-8 string, every length within the bytes
// that remain, nesting within `maxDepth`. Returns the value's size (bytes after
// it are not looked at); throws ReadError otherwise. Allocates nothing, so a
// hostile count is refused before anything sizes a buffer from it.
std::size_t scanValue(std::string_view bytes, std::size_t maxDepth = kMaxNestingDepth);

// The same, keeping one span per container (see Value.h) in the order they
// start. The value must be shorter than 4 GiB.
std::size_t scanValue(std::string_view bytes, std::vector<ContainerSpan>& spans,
                      std::size_t maxDepth = kMaxNestingDepth);

}  // namespace zuv::wire
