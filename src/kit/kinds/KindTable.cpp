#include "kit/KindEntry.h"

#include <array>

#include "kit/host/KindHosting.h"
#include "kit/input/KindHits.h"
#include "kit/kinds/KindHooks.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/KindPainters.h"

namespace zuv::kit {

constexpr std::array<KindEntry, kViewKindCount> kKindTable{{
    // leaves
    {ViewKind::Empty, "Empty", KindRole::View, layouts::kEmpty, painters::kNothing, nullptr,
     nullptr},
    {ViewKind::Text, "Text", KindRole::View, layouts::kText, painters::kText, &hits::kSolid,
     &kinds::kText},
    {ViewKind::Image, "Image", KindRole::View, layouts::kImage, painters::kImage, &hits::kSolid,
     nullptr},
    {ViewKind::Color, "Color", KindRole::View, layouts::kGreedy, painters::kColor,
     &kinds::kColorHits, &kinds::kColor},
    {ViewKind::Shape, "Shape", KindRole::View, layouts::kGreedy, painters::kShape,
     &kinds::kShapeHits, nullptr},
    {ViewKind::Gradient, "Gradient", KindRole::View, layouts::kGreedy, painters::kGradient,
     &hits::kSolid, nullptr},
    {ViewKind::Spacer, "Spacer", KindRole::View, layouts::kSpacer, painters::kNothing, nullptr,
     nullptr},
    {ViewKind::Divider, "Divider", KindRole::View, layouts::kDivider, painters::kDivider,
     &hits::kSolid, nullptr},
    // containers
    {ViewKind::HStack, "HStack", KindRole::View, layouts::kHStack, painters::kChildren, nullptr,
     nullptr},
    {ViewKind::VStack, "VStack", KindRole::View, layouts::kVStack, painters::kChildren, nullptr,
     nullptr},
    {ViewKind::ZStack, "ZStack", KindRole::View, layouts::kZStack, painters::kChildren, nullptr,
     nullptr},
    {ViewKind::Grid, "Grid", KindRole::View, layouts::kGrid, painters::kChildren, nullptr, nullptr},
    {ViewKind::GridRow, "GridRow", KindRole::View, layouts::kGridRow, painters::kChildren, nullptr,
     nullptr},
    {ViewKind::LazyVGrid, "LazyVGrid", KindRole::View, layouts::kLazyVGrid, painters::kLazyGrid,
     nullptr, &kinds::kLazyGrid},
    {ViewKind::LazyHGrid, "LazyHGrid", KindRole::View, layouts::kLazyHGrid, painters::kLazyGrid,
     nullptr, &kinds::kLazyGrid},
    {ViewKind::List, "List", KindRole::Scroller, layouts::kList, painters::kRows, nullptr,
     &kinds::kScrolledRows},
    {ViewKind::ScrollView, "ScrollView", KindRole::Scroller, layouts::kScrollView,
     painters::kScrollView, &kinds::kScrollViewHits, &kinds::kScrollView},
    {ViewKind::Section, "Section", KindRole::View, layouts::kSection, painters::kChildren, nullptr,
     nullptr},
    {ViewKind::Form, "Form", KindRole::Scroller, layouts::kForm, painters::kRows, nullptr,
     &kinds::kScrolledRows},
    {ViewKind::NavigationStack, "NavigationStack", KindRole::View, layouts::kNavigationStack,
     painters::kChildren, nullptr, &kinds::kNavigationStack},
    {ViewKind::NavigationLink, "NavigationLink", KindRole::View, layouts::kNavigationLink,
     painters::kNavigationLink, &hits::kSolid, &kinds::kNavigationLink},
    {ViewKind::DisclosureGroup, "DisclosureGroup", KindRole::View, layouts::kDisclosureGroup,
     painters::kDisclosureGroup, &hits::kSolid, &kinds::kDisclosureGroup},
    {ViewKind::Group, "Group", KindRole::View, layouts::kGroup, painters::kChildren, nullptr,
     nullptr},
    // controls
    {ViewKind::TextField, "TextField", KindRole::View, layouts::kTextField, painters::kField,
     &hits::kControl, &kinds::kTextField},
    {ViewKind::SecureField, "SecureField", KindRole::View, layouts::kTextField, painters::kField,
     &hits::kControl, &kinds::kSecureField},
    {ViewKind::Toggle, "Toggle", KindRole::View, layouts::kToggle, painters::kToggle,
     &hits::kControl, &kinds::kToggle},
    {ViewKind::Slider, "Slider", KindRole::View, layouts::kSlider, painters::kSlider,
     &hits::kControl, &kinds::kSlider},
    {ViewKind::Picker, "Picker", KindRole::View, layouts::kPicker, painters::kPicker,
     &hits::kControl, &kinds::kPicker},
    {ViewKind::Progress, "Progress", KindRole::View, layouts::kProgress, painters::kProgress,
     &hits::kControl, &kinds::kProgress},
    {ViewKind::Gauge, "Gauge", KindRole::View, layouts::kGauge, painters::kGauge, &hits::kControl,
     nullptr},
    {ViewKind::Button, "Button", KindRole::View, layouts::kButton, painters::kButton,
     &hits::kControl, &kinds::kButton},
    {ViewKind::Label, "Label", KindRole::View, layouts::kLabel, painters::kChildren, &hits::kSolid,
     nullptr},
    // embedded natives
    {ViewKind::TextEditor, "TextEditor", KindRole::View, layouts::kTextEditor, painters::kEditor,
     &hits::kSolid, &kinds::kTextEditor},
    {ViewKind::Table, "Table", KindRole::Scroller, layouts::kTableRows, painters::kTableRows,
     &hits::kSolid, &kinds::kTable},
    {ViewKind::WebView, "WebView", KindRole::View, layouts::kNative, painters::kNative,
     &hits::kSolid, &kinds::kNative},
    {ViewKind::Video, "Video", KindRole::View, layouts::kNative, painters::kNative, &hits::kSolid,
     &kinds::kNative},
    {ViewKind::Map, "Map", KindRole::View, layouts::kNative, painters::kNative, &hits::kSolid,
     &kinds::kNative},
    {ViewKind::CameraPreview, "CameraPreview", KindRole::View, layouts::kNative, painters::kNative,
     &hits::kSolid, &kinds::kNative},
    {ViewKind::Canvas, "Canvas", KindRole::View, layouts::kNative, painters::kNative, &hits::kSolid,
     &kinds::kNative},
    {ViewKind::Chart, "Chart", KindRole::View, layouts::kNative, painters::kNative, &hits::kSolid,
     &kinds::kNative},
    {ViewKind::VisualEffect, "VisualEffect", KindRole::View, layouts::kGreedy,
     painters::kVisualEffect, &hits::kSolid, nullptr},
    // wrappers
    {ViewKind::Padding, "Padding", KindRole::Wrapper, layouts::kPadding, painters::kChildren,
     nullptr, nullptr},
    {ViewKind::FlexibleFrame, "FlexibleFrame", KindRole::Wrapper, layouts::kFlexibleFrame,
     painters::kChildren, nullptr, nullptr},
    {ViewKind::FixedFrame, "FixedFrame", KindRole::Wrapper, layouts::kFixedFrame,
     painters::kChildren, nullptr, nullptr},
    {ViewKind::Offset, "Offset", KindRole::Wrapper, layouts::kPassThrough, painters::kOffset,
     &kinds::kOffsetHits, &kinds::kOffset},
    {ViewKind::Scale, "Scale", KindRole::Wrapper, layouts::kPassThrough, painters::kScale,
     &kinds::kScaleHits, &kinds::kScale},
    {ViewKind::Opacity, "Opacity", KindRole::Wrapper, layouts::kPassThrough, painters::kOpacity,
     &kinds::kOpacityHits, &kinds::kOpacity},
    {ViewKind::ClipShape, "ClipShape", KindRole::Wrapper, layouts::kPassThrough, painters::kClip,
     &kinds::kClipShapeHits, &kinds::kClipShape},
    {ViewKind::Shadow, "Shadow", KindRole::Wrapper, layouts::kPassThrough, painters::kShadow,
     nullptr, nullptr},
    {ViewKind::Blur, "Blur", KindRole::Wrapper, layouts::kPassThrough, painters::kBlur, nullptr,
     nullptr},
    {ViewKind::BlendMode, "BlendMode", KindRole::Wrapper, layouts::kPassThrough, painters::kBlend,
     nullptr, nullptr},
    {ViewKind::Background, "Background", KindRole::Wrapper, layouts::kLayer, painters::kBackground,
     &hits::kBackground, nullptr},
    {ViewKind::Overlay, "Overlay", KindRole::Wrapper, layouts::kLayer, painters::kOverlay, nullptr,
     nullptr},
    {ViewKind::Border, "Border", KindRole::Wrapper, layouts::kPassThrough, painters::kBorder,
     nullptr, nullptr},
    {ViewKind::Environment, "Environment", KindRole::Wrapper, layouts::kEnvironment,
     painters::kChildren, nullptr, nullptr},
    {ViewKind::Animation, "Animation", KindRole::Wrapper, layouts::kPassThrough,
     painters::kChildren, nullptr, &kinds::kAnimation},
    {ViewKind::Transition, "Transition", KindRole::Wrapper, layouts::kPassThrough,
     painters::kChildren, nullptr, &kinds::kTransition},
    {ViewKind::ContentTransition, "ContentTransition", KindRole::Wrapper, layouts::kPassThrough,
     painters::kChildren, nullptr, &kinds::kContentTransition},
    {ViewKind::ContextMenu, "ContextMenu", KindRole::Wrapper, layouts::kPassThrough,
     painters::kChildren, nullptr, nullptr},
    {ViewKind::Drop, "Drop", KindRole::Wrapper, layouts::kPassThrough, painters::kChildren, nullptr,
     nullptr},
    {ViewKind::Hover, "Hover", KindRole::Wrapper, layouts::kPassThrough, painters::kChildren,
     nullptr, nullptr},
    {ViewKind::Tap, "Tap", KindRole::Wrapper, layouts::kPassThrough, painters::kChildren,
     &hits::kControl, &kinds::kTap},
    {ViewKind::Tooltip, "Tooltip", KindRole::Wrapper, layouts::kPassThrough, painters::kChildren,
     nullptr, nullptr},
}};

namespace {

constexpr bool inKindOrder(const std::array<KindEntry, kViewKindCount>& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].kind) != i) return false;
    }
    return true;
}
static_assert(inKindOrder(kKindTable), "one row per view kind, in the order of ViewKind");

}  // namespace

}  // namespace zuv::kit
