#include "platform/views/KindEntry.h"

#include <array>

#include "platform/views/layout/KindLayouts.h"
#include "platform/views/paint/KindPainters.h"

namespace zuv::platform::views {

constexpr std::array<KindEntry, kViewKindCount> kKindTable{{
    // leaves
    {ViewKind::Empty, "Empty", KindRole::View, &layouts::kEmpty, &painters::kNothing},
    {ViewKind::Text, "Text", KindRole::View, &layouts::kText, &painters::kText},
    {ViewKind::Image, "Image", KindRole::View, &layouts::kImage, &painters::kImage},
    {ViewKind::Color, "Color", KindRole::View, &layouts::kGreedy, &painters::kColor},
    {ViewKind::Shape, "Shape", KindRole::View, &layouts::kGreedy, &painters::kShape},
    {ViewKind::Gradient, "Gradient", KindRole::View, &layouts::kGreedy, &painters::kGradient},
    {ViewKind::Spacer, "Spacer", KindRole::View, &layouts::kSpacer, &painters::kNothing},
    {ViewKind::Divider, "Divider", KindRole::View, &layouts::kDivider, &painters::kDivider},
    // containers
    {ViewKind::HStack, "HStack", KindRole::View, &layouts::kHStack, &painters::kChildren},
    {ViewKind::VStack, "VStack", KindRole::View, &layouts::kVStack, &painters::kChildren},
    {ViewKind::ZStack, "ZStack", KindRole::View, &layouts::kZStack, &painters::kChildren},
    {ViewKind::Grid, "Grid", KindRole::View, &layouts::kGrid, &painters::kChildren},
    {ViewKind::GridRow, "GridRow", KindRole::View, &layouts::kGridRow, &painters::kChildren},
    {ViewKind::LazyVGrid, "LazyVGrid", KindRole::View, &layouts::kLazyVGrid, &painters::kLazyGrid},
    {ViewKind::LazyHGrid, "LazyHGrid", KindRole::View, &layouts::kLazyHGrid, &painters::kLazyGrid},
    {ViewKind::List, "List", KindRole::Scroller, &layouts::kList, &painters::kRows},
    {ViewKind::ScrollView, "ScrollView", KindRole::Scroller, &layouts::kScrollView,
     &painters::kScrollView},
    {ViewKind::Section, "Section", KindRole::View, &layouts::kSection, &painters::kChildren},
    {ViewKind::Form, "Form", KindRole::Scroller, &layouts::kForm, &painters::kRows},
    {ViewKind::NavigationStack, "NavigationStack", KindRole::View, &layouts::kNavigationStack,
     &painters::kChildren},
    {ViewKind::NavigationLink, "NavigationLink", KindRole::View, &layouts::kNavigationLink,
     &painters::kNavigationLink},
    {ViewKind::DisclosureGroup, "DisclosureGroup", KindRole::View, &layouts::kDisclosureGroup,
     &painters::kDisclosureGroup},
    {ViewKind::Group, "Group", KindRole::View, &layouts::kGroup, &painters::kChildren},
    // controls
    {ViewKind::TextField, "TextField", KindRole::View, &layouts::kTextField, &painters::kField},
    {ViewKind::SecureField, "SecureField", KindRole::View, &layouts::kTextField, &painters::kField},
    {ViewKind::Toggle, "Toggle", KindRole::View, &layouts::kToggle, &painters::kToggle},
    {ViewKind::Slider, "Slider", KindRole::View, &layouts::kSlider, &painters::kSlider},
    {ViewKind::Picker, "Picker", KindRole::View, &layouts::kPicker, &painters::kPicker},
    {ViewKind::Progress, "Progress", KindRole::View, &layouts::kProgress, &painters::kProgress},
    {ViewKind::Gauge, "Gauge", KindRole::View, &layouts::kGauge, &painters::kGauge},
    {ViewKind::Button, "Button", KindRole::View, &layouts::kButton, &painters::kButton},
    {ViewKind::Label, "Label", KindRole::View, &layouts::kLabel, &painters::kChildren},
    // embedded natives
    {ViewKind::TextEditor, "TextEditor", KindRole::View, &layouts::kTextEditor, &painters::kEditor},
    {ViewKind::Table, "Table", KindRole::Scroller, &layouts::kTableRows, &painters::kTableRows},
    {ViewKind::WebView, "WebView", KindRole::View, &layouts::kNative, &painters::kNative},
    {ViewKind::Video, "Video", KindRole::View, &layouts::kNative, &painters::kNative},
    {ViewKind::Map, "Map", KindRole::View, &layouts::kNative, &painters::kNative},
    {ViewKind::CameraPreview, "CameraPreview", KindRole::View, &layouts::kNative,
     &painters::kNative},
    {ViewKind::Canvas, "Canvas", KindRole::View, &layouts::kNative, &painters::kNative},
    {ViewKind::Chart, "Chart", KindRole::View, &layouts::kNative, &painters::kNative},
    {ViewKind::VisualEffect, "VisualEffect", KindRole::View, &layouts::kGreedy,
     &painters::kVisualEffect},
    // wrappers
    {ViewKind::Padding, "Padding", KindRole::Wrapper, &layouts::kPadding, &painters::kChildren},
    {ViewKind::FlexibleFrame, "FlexibleFrame", KindRole::Wrapper, &layouts::kFlexibleFrame,
     &painters::kChildren},
    {ViewKind::FixedFrame, "FixedFrame", KindRole::Wrapper, &layouts::kFixedFrame,
     &painters::kChildren},
    {ViewKind::Offset, "Offset", KindRole::Wrapper, &layouts::kPassThrough, &painters::kOffset},
    {ViewKind::Scale, "Scale", KindRole::Wrapper, &layouts::kPassThrough, &painters::kScale},
    {ViewKind::Opacity, "Opacity", KindRole::Wrapper, &layouts::kPassThrough, &painters::kOpacity},
    {ViewKind::ClipShape, "ClipShape", KindRole::Wrapper, &layouts::kPassThrough, &painters::kClip},
    {ViewKind::Shadow, "Shadow", KindRole::Wrapper, &layouts::kPassThrough, &painters::kShadow},
    {ViewKind::Blur, "Blur", KindRole::Wrapper, &layouts::kPassThrough, &painters::kBlur},
    {ViewKind::BlendMode, "BlendMode", KindRole::Wrapper, &layouts::kPassThrough,
     &painters::kBlend},
    {ViewKind::Background, "Background", KindRole::Wrapper, &layouts::kLayer,
     &painters::kBackground},
    {ViewKind::Overlay, "Overlay", KindRole::Wrapper, &layouts::kLayer, &painters::kOverlay},
    {ViewKind::Border, "Border", KindRole::Wrapper, &layouts::kPassThrough, &painters::kBorder},
    {ViewKind::Environment, "Environment", KindRole::Wrapper, &layouts::kEnvironment,
     &painters::kChildren},
    {ViewKind::Animation, "Animation", KindRole::Wrapper, &layouts::kPassThrough,
     &painters::kChildren},
    {ViewKind::Transition, "Transition", KindRole::Wrapper, &layouts::kPassThrough,
     &painters::kChildren},
    {ViewKind::ContentTransition, "ContentTransition", KindRole::Wrapper, &layouts::kPassThrough,
     &painters::kChildren},
    {ViewKind::ContextMenu, "ContextMenu", KindRole::Wrapper, &layouts::kPassThrough,
     &painters::kChildren},
    {ViewKind::Drop, "Drop", KindRole::Wrapper, &layouts::kPassThrough, &painters::kChildren},
    {ViewKind::Hover, "Hover", KindRole::Wrapper, &layouts::kPassThrough, &painters::kChildren},
    {ViewKind::Tap, "Tap", KindRole::Wrapper, &layouts::kPassThrough, &painters::kChildren},
    {ViewKind::Tooltip, "Tooltip", KindRole::Wrapper, &layouts::kPassThrough, &painters::kChildren},
}};

namespace {

constexpr bool inKindOrder(const std::array<KindEntry, kViewKindCount>& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].kind) != i || !table[i].layout || !table[i].paint)
            return false;
    }
    return true;
}
static_assert(inKindOrder(kKindTable), "one complete row per view kind, in the order of ViewKind");

}  // namespace

}  // namespace zuv::platform::views
