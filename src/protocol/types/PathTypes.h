#pragma once

// The four corner radii of a rectangle, in points.

#include <tuple>

#include "protocol/codec/Record.h"

namespace zuv::view {

struct CornerRadii {
    double topLeading = 0;
    double topTrailing = 0;
    double bottomLeading = 0;
    double bottomTrailing = 0;

    static constexpr auto wireFields() {
        return std::tuple{wire::field("topLeading", &CornerRadii::topLeading),
                          wire::field("topTrailing", &CornerRadii::topTrailing),
                          wire::field("bottomLeading", &CornerRadii::bottomLeading),
                          wire::field("bottomTrailing", &CornerRadii::bottomTrailing)};
    }
    bool operator==(const CornerRadii&) const = default;
};

}  // namespace zuv::view
