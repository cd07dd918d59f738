// A section stacks its header, rows and footer.

#include <algorithm>
#include <vector>

#include "kit/KindEntry.h"
#include "kit/layout/GroupedForm.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/KindPainters.h"

namespace zuv::kit::kinds {
namespace {

constexpr double kSectionSpacing = 6;

struct SectionPart {
    const View* view;
    std::optional<SlotName> slot;
};

std::vector<SectionPart> partsOf(const ViewData& section) {
    std::vector<SectionPart> parts;
    if (const View* header = section.slot(SlotName::Header))
        parts.push_back({header, SlotName::Header});
    for (const auto& child : section.children) parts.push_back({&child, std::nullopt});
    if (const View* footer = section.slot(SlotName::Footer))
        parts.push_back({footer, SlotName::Footer});
    return parts;
}

// Headers and footers are set small and quiet.
LayoutScope partScope(LayoutPass& pass, const ViewData& section, const SectionPart& part,
                      const LayoutScope& scope) {
    if (!part.slot) return scope;
    EnvironmentPatch patch;
    patch.font = Font::textStyle(TextStyle::Footnote);
    patch.foreground = Color::secondary();
    return pass.derivedScope(section, patch, scope);
}

// The room before each part, and after the last: the section spacing between
// parts, and in a grouped form the card's padding around the rows.
std::vector<double> gapsAround(const std::vector<SectionPart>& parts, const LayoutScope& scope) {
    const double padding = setsRowsOnCards(*scope.environment) ? kGroupedCardPadding : 0;
    std::vector<double> gaps(parts.size() + 1, 0);
    for (std::size_t i = 0; i <= parts.size(); ++i) {
        const bool rowBefore = i > 0 && !parts[i - 1].slot;
        const bool rowAfter = i < parts.size() && !parts[i].slot;
        if (i > 0 && i < parts.size()) gaps[i] = kSectionSpacing;
        if (rowBefore != rowAfter) gaps[i] += padding;
    }
    return gaps;
}

QSizeF measureSection(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                      const LayoutScope& outer) {
    const LayoutScope scope{outer.environment, Axis::Vertical};
    const auto parts = partsOf(view);
    const auto gaps = gapsAround(parts, scope);
    QSizeF total(0, gaps.back());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const QSizeF size = pass.measure(*parts[i].view, {proposal.width, std::nullopt},
                                         partScope(pass, view, parts[i], scope));
        total =
            QSizeF(std::max(total.width(), size.width()), total.height() + gaps[i] + size.height());
    }
    return total;
}

void placeSection(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                  const LayoutScope& outer, PlacedView& out) {
    const LayoutScope scope{outer.environment, Axis::Vertical};
    const auto parts = partsOf(view);
    const auto gaps = gapsAround(parts, scope);
    double y = out.frame.y();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const PlacedView& placed = pass.place(
            *parts[i].view, QPointF(out.frame.x(), y + gaps[i]), {proposal.width, std::nullopt},
            partScope(pass, view, parts[i], scope), out, parts[i].slot);
        y = placed.frame.bottom();
    }
}

constexpr KindLayout kLayout{measureSection, placeSection};

}  // namespace

const KindParts kSectionKind{kLayout, painters::kChildren, nullptr, nullptr};

}  // namespace zuv::kit::kinds
