#include "protocol/extensions/AlignmentExtensions.h"

#include <array>
#include <string>
#include <utility>

#include "protocol/extensions/StringExtensions.h"

namespace zuv::view {
namespace {

template <class AlignmentKind, std::size_t N>
using NameTable = std::array<std::pair<std::string_view, AlignmentKind>, N>;

template <class AlignmentKind, std::size_t N>
AlignmentKind match(const NameTable<AlignmentKind, N>& table,
                    std::optional<std::string_view> zuvAlignment) {
    if (!zuvAlignment) return AlignmentKind::center;
    const std::string name = lowercased(*zuvAlignment);
    for (const auto& [candidate, alignment] : table) {
        if (candidate == name) return alignment;
    }
    return AlignmentKind::center;
}

constexpr NameTable<HorizontalAlignment, 2> kHorizontalNames{{
    {"leading", HorizontalAlignment::leading},
    {"trailing", HorizontalAlignment::trailing},
}};

constexpr NameTable<VerticalAlignment, 2> kVerticalNames{{
    {"top", VerticalAlignment::top},
    {"bottom", VerticalAlignment::bottom},
}};

constexpr NameTable<Alignment, 8> kTwoAxisNames{{
    {"topleading", Alignment::topLeading},
    {"top", Alignment::top},
    {"toptrailing", Alignment::topTrailing},
    {"leading", Alignment::leading},
    {"trailing", Alignment::trailing},
    {"bottomleading", Alignment::bottomLeading},
    {"bottom", Alignment::bottom},
    {"bottomtrailing", Alignment::bottomTrailing},
}};

}  // namespace

template <>
HorizontalAlignment fromZuvAlignment(std::optional<std::string_view> zuvAlignment) {
    return match(kHorizontalNames, zuvAlignment);
}

template <>
VerticalAlignment fromZuvAlignment(std::optional<std::string_view> zuvAlignment) {
    return match(kVerticalNames, zuvAlignment);
}

template <>
Alignment fromZuvAlignment(std::optional<std::string_view> zuvAlignment) {
    return match(kTwoAxisNames, zuvAlignment);
}

}  // namespace zuv::view
