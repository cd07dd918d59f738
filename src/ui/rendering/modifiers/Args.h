#pragma once

// A modifier's arguments: each accessor gives a pointer to the value, or
// nullptr when the driver did not send it.

#include <optional>

#include "protocol/ViewModifier.h"

namespace zuv::ui {

using Args = view::ViewModifier::ModifierArgs;

template <class T>
std::optional<T> optionalOf(const T* value) {
    return value ? std::optional<T>(*value) : std::nullopt;
}

}  // namespace zuv::ui
