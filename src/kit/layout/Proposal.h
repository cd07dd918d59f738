#pragma once

// What a parent offers a child: per axis a length, "unspecified" (the child's
// ideal), or infinity (as much as it likes; used to probe how far a child grows).

#include <QSizeF>
#include <cmath>
#include <limits>
#include <optional>

#include "kit/values/Geometry.h"

namespace zuv::kit {

// A length on offer, or none ("unspecified"). One double with NaN for none (a
// proposal never offers NaN), so a proposal travels in two registers.
class OfferedLength {
  public:
    constexpr OfferedLength() = default;
    constexpr OfferedLength(std::nullopt_t) {}
    constexpr OfferedLength(double length) : length_(length) {}
    constexpr OfferedLength(std::optional<double> length) : length_(length.value_or(kNone)) {}

    constexpr bool has_value() const { return length_ == length_; }  // false only for NaN
    constexpr explicit operator bool() const { return has_value(); }
    constexpr double operator*() const { return length_; }
    constexpr double value_or(double fallback) const { return has_value() ? length_ : fallback; }
    constexpr operator std::optional<double>() const {
        return has_value() ? std::optional<double>(length_) : std::nullopt;
    }

    constexpr bool operator==(const OfferedLength& other) const {
        return length_ == other.length_ || (!has_value() && !other.has_value());
    }

  private:
    static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    double length_ = kNone;
};

struct ProposedSize {
    OfferedLength width;
    OfferedLength height;

    bool operator==(const ProposedSize&) const = default;

    static ProposedSize of(const QSizeF& size) {
        return ProposedSize{size.width(), size.height()}.sanitized();
    }

    // NaN counts as unspecified, negative lengths as zero.
    ProposedSize sanitized() const {
        auto clean = [](OfferedLength v) -> OfferedLength {
            if (!v) return std::nullopt;
            return *v < 0 ? 0.0 : *v;
        };
        return {clean(width), clean(height)};
    }

    OfferedLength along(Axis axis) const { return axis == Axis::Horizontal ? width : height; }
    OfferedLength across(Axis axis) const { return axis == Axis::Horizontal ? height : width; }
    static ProposedSize make(Axis axis, OfferedLength along, OfferedLength across) {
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

}  // namespace zuv::kit
