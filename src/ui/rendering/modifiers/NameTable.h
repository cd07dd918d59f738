#pragma once

// Small tables of driver words. Callers decide whether a word is compared as
// sent or after lowercasing.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace zuv::ui {

template <class T, std::size_t N>
using Names = std::array<std::pair<std::string_view, T>, N>;

template <class T, std::size_t N>
std::optional<T> lookup(const Names<T, N>& table, std::string_view word) {
    for (const auto& [name, value] : table) {
        if (name == word) return value;
    }
    return std::nullopt;
}

}  // namespace zuv::ui
