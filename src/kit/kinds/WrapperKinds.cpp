// The wrappers: each wraps one view and adds an effect, a frame, an
// environment, an animation or a handler.

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/input/KindHits.h"
#include "kit/kinds/KindHooks.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/KindPainters.h"
#include "kit/values/Describe.h"

namespace zuv::kit {
namespace {

std::string describePadding(const ViewData& view) {
    return describe(view.as<PaddingWrapper>().insets);
}

std::string describeFlexibleFrame(const ViewData& view) {
    const auto& f = view.as<FlexibleFrame>();
    return Fields()
        .add("minWidth", f.minWidth)
        .add("idealWidth", f.idealWidth)
        .add("maxWidth", f.maxWidth)
        .add("minHeight", f.minHeight)
        .add("idealHeight", f.idealHeight)
        .add("maxHeight", f.maxHeight)
        .add("alignment", describe(f.alignment))
        .text();
}

std::string describeFixedFrame(const ViewData& view) {
    const auto& f = view.as<FixedFrame>();
    return Fields()
        .add("width", f.width)
        .add("height", f.height)
        .add("alignment", describe(f.alignment))
        .text();
}

std::string describeOffset(const ViewData& view) {
    const auto& o = view.as<OffsetWrapper>();
    return Fields().add("x", o.x).add("y", o.y).text();
}

std::string describeScale(const ViewData& view) {
    const auto& s = view.as<ScaleWrapper>();
    return Fields().add("x", s.x).add("y", s.y).add("anchor", describe(s.anchor)).text();
}

std::string describeOpacity(const ViewData& view) {
    return formatNumber(view.as<OpacityWrapper>().opacity);
}

std::string describeClip(const ViewData& view) {
    return view.as<ClipWrapper>().shape.describe();
}

std::string describeShadow(const ViewData& view) {
    const auto& s = view.as<ShadowWrapper>();
    return Fields()
        .add("color", s.color.describe())
        .add("radius", s.radius)
        .add("x", s.x)
        .add("y", s.y)
        .text();
}

std::string describeBlur(const ViewData& view) {
    const auto& b = view.as<BlurWrapper>();
    return Fields().add("radius", b.radius).flag("opaque", b.opaque).text();
}

std::string describeBlend(const ViewData& view) {
    return describe(view.as<BlendWrapper>().mode);
}

std::string describeLayer(const ViewData& view) {
    return Fields().add("alignment", describe(view.as<LayerWrapper>().alignment)).text();
}

std::string describeBorder(const ViewData& view) {
    const auto& b = view.as<BorderWrapper>();
    return Fields().add("color", b.color.describe()).add("width", b.width).text();
}

std::string describeEnvironment(const ViewData& view) {
    return view.as<EnvironmentWrapper>().patch.describe();
}

std::string describeAnimation(const ViewData& view) {
    const auto& a = view.as<AnimationWrapper>();
    return a.animation.describe() + " value=" + std::to_string(a.value);
}

std::string describeTransition(const ViewData& view) {
    return view.as<TransitionWrapper>().transition.describe();
}

std::string describeContentTransition(const ViewData& view) {
    return describe(view.as<ContentTransitionWrapper>().transition);
}

std::string describeTooltip(const ViewData& view) {
    return quoted(view.as<TooltipWrapper>().text);
}

}  // namespace

namespace kinds {

const KindParts kPaddingKind{layouts::kPadding, painters::kChildren, nullptr, nullptr,
                             describePadding};
const KindParts kFlexibleFrameKind{layouts::kFlexibleFrame, painters::kChildren, nullptr, nullptr,
                                   describeFlexibleFrame};
const KindParts kFixedFrameKind{layouts::kFixedFrame, painters::kChildren, nullptr, nullptr,
                                describeFixedFrame};
const KindParts kOffsetKind{layouts::kPassThrough, painters::kOffset, &kOffsetHits, &kOffset,
                            describeOffset};
const KindParts kScaleKind{layouts::kPassThrough, painters::kScale, &kScaleHits, &kScale,
                           describeScale};
const KindParts kOpacityKind{layouts::kPassThrough, painters::kOpacity, &kOpacityHits, &kOpacity,
                             describeOpacity};
const KindParts kClipShapeKind{layouts::kPassThrough, painters::kClip, &kClipShapeHits, &kClipShape,
                               describeClip};
const KindParts kShadowKind{layouts::kPassThrough, painters::kShadow, nullptr, nullptr,
                            describeShadow};
const KindParts kBlurKind{layouts::kPassThrough, painters::kBlur, nullptr, nullptr, describeBlur};
const KindParts kBlendModeKind{layouts::kPassThrough, painters::kBlend, nullptr, nullptr,
                               describeBlend};
const KindParts kBackgroundKind{layouts::kLayer, painters::kBackground, &hits::kBackground, nullptr,
                                describeLayer};
const KindParts kOverlayKind{layouts::kLayer, painters::kOverlay, nullptr, nullptr, describeLayer};
const KindParts kBorderKind{layouts::kPassThrough, painters::kBorder, nullptr, nullptr,
                            describeBorder};
const KindParts kEnvironmentKind{layouts::kEnvironment, painters::kChildren, nullptr, nullptr,
                                 describeEnvironment};
const KindParts kAnimationKind{layouts::kPassThrough, painters::kChildren, nullptr, &kAnimation,
                               describeAnimation};
const KindParts kTransitionKind{layouts::kPassThrough, painters::kChildren, nullptr, &kTransition,
                                describeTransition};
const KindParts kContentTransitionKind{layouts::kPassThrough, painters::kChildren, nullptr,
                                       &kContentTransition, describeContentTransition};
const KindParts kContextMenuKind{layouts::kPassThrough, painters::kChildren, nullptr, nullptr};
const KindParts kDropKind{layouts::kPassThrough, painters::kChildren, nullptr, nullptr};
const KindParts kHoverKind{layouts::kPassThrough, painters::kChildren, nullptr, nullptr};
const KindParts kTapKind{layouts::kPassThrough, painters::kChildren, &hits::kControl, &kTap};
const KindParts kTooltipKind{layouts::kPassThrough, painters::kChildren, nullptr, nullptr,
                             describeTooltip};

}  // namespace kinds
}  // namespace zuv::kit
