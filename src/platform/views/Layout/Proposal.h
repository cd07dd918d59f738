#pragma once

// What a parent offers a child: per axis a length, "unspecified" (the child's
// ideal), or infinity (as much as it likes; used to probe how far a child grows).

#include <QSizeF>
#include <cmath>
#include <optional>

#include "platform/views/Values/Geometry.h"

namespace zuv::platform::views {

struct ProposedSize {
    std::optional<double> width;
    std::optional<double> height;

    bool operator==(const ProposedSize&) const = default;

    static ProposedSize of(const QSizeF& size) {
        return ProposedSize{size.width(), size.height()}.sanitized();
    }

    // NaN counts as unspecified, negative lengths as zero.
    ProposedSize sanitized() const {
        auto clean = [](std::optional<double> v) -> std::optional<double> {
            if (!v || std::isnan(*v)) return std::nullopt;
            return *v < 0 ? 0.0 : *v;
        };
        return {clean(width), clean(height)};
    }

    std::optional<double> along(Axis axis) const {
        return axis == Axis::Horizontal ? width : height;
    }
    std::optional<double> across(Axis axis) const {
        return axis == Axis::Horizontal ? height : width;
    }
    static ProposedSize make(Axis axis, std::optional<double> along, std::optional<double> across) {
        return axis == Axis::Horizontal ? ProposedSize{along, across} : ProposedSize{across, along};
    }
};

inline double along(const QSizeF& size, Axis axis) {
    return axis == Axis::Horizontal ? size.width() : size.height();
}
inline double across(const QSizeF& size, Axis axis) {
    return axis == Axis::Horizontal ? size.height() : size.width();
}
inline QSizeF sizeAlong(Axis axis, double alongLength, double acrossLength) {
    return axis == Axis::Horizontal ? QSizeF(alongLength, acrossLength)
                                    : QSizeF(acrossLength, alongLength);
}

}  // namespace zuv::platform::views
