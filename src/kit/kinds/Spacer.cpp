// A spacer grows along its stack, never below its minimum length, and draws
// nothing.

#include <algorithm>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/layout/LayoutPass.h"
#include "kit/paint/KindPainters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

constexpr double kDefaultSpacerLength = 8;

QSizeF measureSpacer(LayoutPass&, const ViewData& view, ProposedSize proposal,
                     const LayoutScope& scope) {
    const double minimum = view.as<SpacerContent>().minLength.value_or(kDefaultSpacerLength);
    auto grow = [minimum](std::optional<double> offered) {
        return std::max(minimum, offered.value_or(minimum));
    };
    if (!scope.stackAxis) return {grow(proposal.width), grow(proposal.height)};
    return sizeAlong(*scope.stackAxis, grow(proposal.along(*scope.stackAxis)), 0);
}

std::string describeSpacer(const ViewData& view) {
    return Fields().add("minLength", view.as<SpacerContent>().minLength).text();
}

const KindLayout kLayout{measureSpacer, placeNothing, Sizing::Recomputed};

}  // namespace

const KindParts kSpacerKind{kLayout, painters::kNothing, nullptr, nullptr, describeSpacer};

}  // namespace zuv::kit::kinds
