#pragma once

// Driver texts and numbers as view-kit values, by the dispatch's reading
// rules: alignments after lowercasing (centre when absent or unknown), unit
// points from lists of at least two numbers, lengths bounded.

#include <optional>
#include <string>
#include <vector>

#include "kit/values/Geometry.h"

namespace zuv::ui {

kit::HorizontalAlignment horizontalAlignment(const std::string* name);
kit::VerticalAlignment verticalAlignment(const std::string* name);
kit::Alignment alignment(const std::string* name);

// [x, y] from the first two elements; a shorter or absent list gives `fallback`.
// Non-finite coordinates take the fallback's, huge ones are bounded.
kit::UnitPoint unitPoint(const std::vector<double>* list, kit::UnitPoint fallback);

// A length from the driver: absent or non-finite is absent, negative is 0,
// huge is bounded.
std::optional<double> drivenLength(const double* value);

// The value behind a property accessor's pointer, or nothing when absent.
template <class T>
std::optional<T> copied(const T* value) {
    return value ? std::optional<T>(*value) : std::nullopt;
}

}  // namespace zuv::ui
