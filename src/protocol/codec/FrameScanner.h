#pragma once

#include <cstddef>
#include <string_view>

#include "protocol/codec/Limits.h"

namespace zuv::wire {

// Checks that `bytes` starts with one well-formed MessagePack value: no
// reserved byte, every map key a UTF-8 string, every length within the bytes
// that remain, nesting within `maxDepth`. Returns the value's size (bytes after
// it are not looked at); throws ReadError otherwise. Allocates nothing, so a
// hostile count is refused before anything sizes a buffer from it.
std::size_t scanValue(std::string_view bytes, std::size_t maxDepth = kMaxNestingDepth);

}  // namespace zuv::wire
