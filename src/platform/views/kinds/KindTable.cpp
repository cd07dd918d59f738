#include "platform/views/kinds/KindTable.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "platform/views/layout/KindLayouts.h"
#include "platform/views/paint/KindPainters.h"

namespace zuv::platform::views {
namespace {

// Rows may come in any order; each kind needs exactly one.
std::array<KindEntry, kViewKindCount> indexedByKind() {
    const KindEntry rows[] = {
        // leaves
        {ViewKind::Empty, "Empty", false, &layouts::kEmpty, painters::kNothing},
        {ViewKind::Text, "Text", false, &layouts::kText, painters::kText},
        {ViewKind::Image, "Image", false, &layouts::kImage, painters::kImage},
        {ViewKind::Color, "Color", false, &layouts::kGreedy, painters::kColor},
        {ViewKind::Shape, "Shape", false, &layouts::kGreedy, painters::kShape},
        {ViewKind::Gradient, "Gradient", false, &layouts::kGreedy, painters::kGradient},
        {ViewKind::Spacer, "Spacer", false, &layouts::kSpacer, painters::kNothing},
        {ViewKind::Divider, "Divider", false, &layouts::kDivider, painters::kDivider},
        // containers
        {ViewKind::HStack, "HStack", false, &layouts::kHStack, painters::kChildren},
        {ViewKind::VStack, "VStack", false, &layouts::kVStack, painters::kChildren},
        {ViewKind::ZStack, "ZStack", false, &layouts::kZStack, painters::kChildren},
        {ViewKind::Grid, "Grid", false, &layouts::kGrid, painters::kChildren},
        {ViewKind::GridRow, "GridRow", false, &layouts::kGridRow, painters::kChildren},
        {ViewKind::LazyVGrid, "LazyVGrid", false, &layouts::kLazyVGrid, painters::kChildren},
        {ViewKind::LazyHGrid, "LazyHGrid", false, &layouts::kLazyHGrid, painters::kChildren},
        {ViewKind::List, "List", false, &layouts::kList, painters::kRows},
        {ViewKind::ScrollView, "ScrollView", false, &layouts::kScrollView, painters::kScrollView},
        {ViewKind::Section, "Section", false, &layouts::kSection, painters::kChildren},
        {ViewKind::Form, "Form", false, &layouts::kForm, painters::kRows},
        {ViewKind::NavigationStack, "NavigationStack", false, &layouts::kNavigationStack,
         painters::kChildren},
        {ViewKind::NavigationLink, "NavigationLink", false, &layouts::kNavigationLink,
         painters::kNavigationLink},
        {ViewKind::DisclosureGroup, "DisclosureGroup", false, &layouts::kDisclosureGroup,
         painters::kDisclosureGroup},
        {ViewKind::Group, "Group", false, &layouts::kGroup, painters::kChildren},
        // controls
        {ViewKind::TextField, "TextField", false, &layouts::kTextField, painters::kField},
        {ViewKind::SecureField, "SecureField", false, &layouts::kTextField, painters::kField},
        {ViewKind::Toggle, "Toggle", false, &layouts::kToggle, painters::kToggle},
        {ViewKind::Slider, "Slider", false, &layouts::kSlider, painters::kSlider},
        {ViewKind::Picker, "Picker", false, &layouts::kPicker, painters::kPicker},
        {ViewKind::Progress, "Progress", false, &layouts::kProgress, painters::kProgress},
        {ViewKind::Gauge, "Gauge", false, &layouts::kGauge, painters::kGauge},
        {ViewKind::Button, "Button", false, &layouts::kButton, painters::kButton},
        // embedded natives (the text editor fills what it is offered)
        {ViewKind::TextEditor, "TextEditor", false, &layouts::kGreedy, painters::kEditor},
        {ViewKind::Table, "Table", false, &layouts::kNative, painters::kNative},
        {ViewKind::WebView, "WebView", false, &layouts::kNative, painters::kNative},
        {ViewKind::Video, "Video", false, &layouts::kNative, painters::kNative},
        {ViewKind::Map, "Map", false, &layouts::kNative, painters::kNative},
        {ViewKind::CameraPreview, "CameraPreview", false, &layouts::kNative, painters::kNative},
        {ViewKind::Canvas, "Canvas", false, &layouts::kNative, painters::kNative},
        {ViewKind::Chart, "Chart", false, &layouts::kNative, painters::kNative},
        {ViewKind::VisualEffect, "VisualEffect", false, &layouts::kGreedy, painters::kVisualEffect},
        // wrappers
        {ViewKind::Padding, "Padding", true, &layouts::kPadding, painters::kChildren},
        {ViewKind::FlexibleFrame, "FlexibleFrame", true, &layouts::kFlexibleFrame,
         painters::kChildren},
        {ViewKind::FixedFrame, "FixedFrame", true, &layouts::kFixedFrame, painters::kChildren},
        {ViewKind::Offset, "Offset", true, &layouts::kPassThrough, painters::kOffset},
        {ViewKind::Scale, "Scale", true, &layouts::kPassThrough, painters::kScale},
        {ViewKind::Opacity, "Opacity", true, &layouts::kPassThrough, painters::kOpacity},
        {ViewKind::ClipShape, "ClipShape", true, &layouts::kPassThrough, painters::kClip},
        {ViewKind::Shadow, "Shadow", true, &layouts::kPassThrough, painters::kShadow},
        {ViewKind::Blur, "Blur", true, &layouts::kPassThrough, painters::kBlur},
        {ViewKind::BlendMode, "BlendMode", true, &layouts::kPassThrough, painters::kBlend},
        {ViewKind::Background, "Background", true, &layouts::kLayer, painters::kBackground},
        {ViewKind::Overlay, "Overlay", true, &layouts::kLayer, painters::kOverlay},
        {ViewKind::Border, "Border", true, &layouts::kPassThrough, painters::kBorder},
        {ViewKind::Environment, "Environment", true, &layouts::kEnvironment, painters::kChildren},
        {ViewKind::Animation, "Animation", true, &layouts::kPassThrough, painters::kChildren},
        {ViewKind::Transition, "Transition", true, &layouts::kPassThrough, painters::kChildren},
        {ViewKind::ContentTransition, "ContentTransition", true, &layouts::kPassThrough,
         painters::kChildren},
        {ViewKind::ContextMenu, "ContextMenu", true, &layouts::kPassThrough, painters::kChildren},
        {ViewKind::Drop, "Drop", true, &layouts::kPassThrough, painters::kChildren},
        {ViewKind::Hover, "Hover", true, &layouts::kPassThrough, painters::kChildren},
        {ViewKind::Tap, "Tap", true, &layouts::kPassThrough, painters::kChildren},
        {ViewKind::Tooltip, "Tooltip", true, &layouts::kPassThrough, painters::kChildren},
    };
    std::array<KindEntry, kViewKindCount> table{};
    for (const KindEntry& row : rows) table[static_cast<int>(row.kind)] = row;
    for (const KindEntry& entry : table) {
        if (entry.name && entry.layout && entry.paint) continue;
        std::fprintf(stderr, "view kit: a view kind has no complete entry in the kind table\n");
        std::abort();
    }
    return table;
}

}  // namespace

const KindEntry& kindEntry(ViewKind kind) {
    static const auto table = indexedByKind();
    return table[static_cast<int>(kind)];
}

}  // namespace zuv::platform::views
