#pragma once

// Alignment names from the driver, matched after lowercasing; an absent name
// or one outside the table is centre.

#include <optional>
#include <string_view>

namespace zuv::view {

enum class HorizontalAlignment { leading, center, trailing };
enum class VerticalAlignment { top, center, bottom };
enum class Alignment {
    topLeading,
    top,
    topTrailing,
    leading,
    center,
    trailing,
    bottomLeading,
    bottom,
    bottomTrailing,
};

// fromZuvAlignment<VerticalAlignment>(props.alignment)
template <class AlignmentKind>
AlignmentKind fromZuvAlignment(std::optional<std::string_view> zuvAlignment);

template <>
HorizontalAlignment fromZuvAlignment(std::optional<std::string_view> zuvAlignment);
template <>
VerticalAlignment fromZuvAlignment(std::optional<std::string_view> zuvAlignment);
template <>
Alignment fromZuvAlignment(std::optional<std::string_view> zuvAlignment);

}  // namespace zuv::view
