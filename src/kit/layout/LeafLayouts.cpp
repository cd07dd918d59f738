// Leaves: greedy fills take what they are offered, spacers grow along their
// stack, text wraps to the proposal, pictures keep or fit their size.

#include <algorithm>
#include <cmath>

#include "kit/LiveNative.h"
#include "kit/layout/KindLayouts.h"
#include "kit/layout/PreparedText.h"
#include "kit/symbols/SymbolTable.h"

namespace zuv::kit::layouts {
namespace {

// What a greedy view answers to an unspecified proposal.
constexpr double kGreedyIdeal = 10;
constexpr double kDefaultSpacerLength = 8;

void placeNothing(LayoutPass&, const ViewData&, ProposedSize, const LayoutScope&, PlacedView&) {}

QSizeF measureEmpty(LayoutPass&, const ViewData&, ProposedSize, const LayoutScope&) {
    return {0, 0};
}

QSizeF measureGreedy(LayoutPass&, const ViewData&, ProposedSize proposal, const LayoutScope&) {
    return {proposal.width.value_or(kGreedyIdeal), proposal.height.value_or(kGreedyIdeal)};
}

QSizeF measureNative(LayoutPass&, const ViewData& view, ProposedSize proposal, const LayoutScope&) {
    const QSizeF ideal = view.as<NativeContent>().idealSize;
    return {proposal.width.value_or(ideal.width()), proposal.height.value_or(ideal.height())};
}

// Held views at their ideal sizes, where the native's placer puts them.
void placeNativeChildren(LayoutPass& pass, const ViewData& view, ProposedSize,
                         const LayoutScope& scope, PlacedView& out) {
    const auto& native = view.as<NativeContent>();
    const LayoutScope inner{scope.environment, std::nullopt};
    for (std::size_t i = 0; i < view.children.size(); ++i) {
        const View& child = view.children[i];
        const QSizeF size = pass.measure(child, ProposedSize{}, inner);
        const QPointF origin =
            native.placer ? native.placer->origin(i, out.frame.size(), size) : QPointF();
        pass.place(child, out.frame.topLeft() + origin, ProposedSize{}, inner, out);
    }
}

QSizeF measureSpacer(LayoutPass&, const ViewData& view, ProposedSize proposal,
                     const LayoutScope& scope) {
    const double minimum = view.as<SpacerContent>().minLength.value_or(kDefaultSpacerLength);
    auto grow = [minimum](std::optional<double> offered) {
        return std::max(minimum, offered.value_or(minimum));
    };
    if (!scope.stackAxis) return {grow(proposal.width), grow(proposal.height)};
    return sizeAlong(*scope.stackAxis, grow(proposal.along(*scope.stackAxis)), 0);
}

// One point thick across the stack's axis, as long as offered along the other.
QSizeF measureDivider(LayoutPass&, const ViewData&, ProposedSize proposal,
                      const LayoutScope& scope) {
    const Axis axis = scope.stackAxis.value_or(Axis::Vertical);
    return sizeAlong(axis, 1, proposal.across(axis).value_or(0));
}

double symbolSide(const ImageContent& image, const Environment& env) {
    static constexpr double scales[] = {0.8, 1.0, 1.3};
    const double scale = image.symbolScale ? scales[static_cast<int>(*image.symbolScale)] : 1.0;
    return std::ceil(env.font.pointSize() * 1.2 * scale);
}

QSizeF fitted(QSizeF natural, ProposedSize proposal, ContentMode mode) {
    if (mode == ContentMode::Natural) {
        return {proposal.width.value_or(natural.width()),
                proposal.height.value_or(natural.height())};
    }
    // Scale factors each finite proposed axis asks for; fit takes the smaller, fill the larger.
    std::optional<double> factor;
    bool unbounded = false;
    for (const auto& [offered, length] : {std::pair{proposal.width, natural.width()},
                                          std::pair{proposal.height, natural.height()}}) {
        if (!offered) continue;
        if (!std::isfinite(*offered)) {
            unbounded = true;
            continue;
        }
        const double f = *offered / length;
        factor = !factor                    ? f
                 : mode == ContentMode::Fit ? std::min(*factor, f)
                                            : std::max(*factor, f);
    }
    if (!factor) return unbounded ? QSizeF(INFINITY, INFINITY) : natural;
    return natural * *factor;
}

QSizeF measureImage(LayoutPass&, const ViewData& view, ProposedSize proposal,
                    const LayoutScope& scope) {
    const auto& image = view.as<ImageContent>();
    if (!image.symbolName.empty()) {
        if (!lookupSymbol(image.symbolName)) return {0, 0};
        const double side = symbolSide(image, *scope.environment);
        return {side, side};
    }
    if (!image.picture || image.picture->isNull()) return {0, 0};
    const QSizeF natural = image.picture->deviceIndependentSize();
    if (!image.resizable || natural.isEmpty()) return natural;
    return fitted(natural, proposal, image.contentMode);
}

QSizeF measureText(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                   const LayoutScope& scope) {
    return pass.text(view, proposal, scope)->size();
}

void placeText(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
               const LayoutScope& scope, PlacedView& out) {
    out.prepared = pass.text(view, proposal, scope);
}

}  // namespace

const KindLayout kEmpty{measureEmpty, placeNothing, Sizing::Recomputed};
const KindLayout kGreedy{measureGreedy, placeNothing, Sizing::Recomputed};
const KindLayout kNative{measureNative, placeNativeChildren, Sizing::Recomputed};
const KindLayout kSpacer{measureSpacer, placeNothing, Sizing::Recomputed};
const KindLayout kDivider{measureDivider, placeNothing, Sizing::Recomputed};
const KindLayout kImage{measureImage, placeNothing, Sizing::Recomputed};
const KindLayout kText{measureText, placeText, Sizing::Recomputed};

}  // namespace zuv::kit::layouts
