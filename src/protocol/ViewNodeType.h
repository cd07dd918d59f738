#pragma once

// The 61 kinds of view a node can be. The wire name is a kind's whole
// identity, matched exactly ("vstack" is no view type); the enumerators bear
// the names with the first letter lowered, the three stacks all in lower case.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "protocol/codec/NameTable.h"

namespace zuv::view {

// One list gives the enumeration, its name table and the renderer's builders
// (ui/rendering/Builders.h), so none can drift apart; it stays defined for them.
#define ZUV_VIEW_TYPES(X)                       \
    X(vstack, "VStack")                         \
    X(hstack, "HStack")                         \
    X(zstack, "ZStack")                         \
    X(spacer, "Spacer")                         \
    X(divider, "Divider")                       \
    X(grid, "Grid")                             \
    X(gridRow, "GridRow")                       \
    X(lazyVGrid, "LazyVGrid")                   \
    X(lazyHGrid, "LazyHGrid")                   \
    X(text, "Text")                             \
    X(textField, "TextField")                   \
    X(secureField, "SecureField")               \
    X(textEditor, "TextEditor")                 \
    X(button, "Button")                         \
    X(toggle, "Toggle")                         \
    X(slider, "Slider")                         \
    X(picker, "Picker")                         \
    X(datePicker, "DatePicker")                 \
    X(stepper, "Stepper")                       \
    X(colorPicker, "ColorPicker")               \
    X(gauge, "Gauge")                           \
    X(shareLink, "ShareLink")                   \
    X(progressView, "ProgressView")             \
    X(label, "Label")                           \
    X(link, "Link")                             \
    X(image, "Image")                           \
    X(video, "Video")                           \
    X(markdown, "Markdown")                     \
    X(table, "Table")                           \
    X(shape, "Shape")                           \
    X(rectangle, "Rectangle")                   \
    X(roundedRectangle, "RoundedRectangle")     \
    X(circle, "Circle")                         \
    X(ellipse, "Ellipse")                       \
    X(capsule, "Capsule")                       \
    X(linearGradient, "LinearGradient")         \
    X(radialGradient, "RadialGradient")         \
    X(angularGradient, "AngularGradient")       \
    X(ellipticalGradient, "EllipticalGradient") \
    X(visualEffectBlur, "VisualEffectBlur")     \
    X(list, "List")                             \
    X(scrollView, "ScrollView")                 \
    X(forEach, "ForEach")                       \
    X(section, "Section")                       \
    X(group, "Group")                           \
    X(form, "Form")                             \
    X(navigationStack, "NavigationStack")       \
    X(navigationLink, "NavigationLink")         \
    X(disclosureGroup, "DisclosureGroup")       \
    X(chart, "Chart")                           \
    X(lineMark, "LineMark")                     \
    X(barMark, "BarMark")                       \
    X(areaMark, "AreaMark")                     \
    X(pointMark, "PointMark")                   \
    X(ruleMark, "RuleMark")                     \
    X(rectMark, "RectMark")                     \
    X(sectorMark, "SectorMark")                 \
    X(map, "Map")                               \
    X(cameraPreview, "CameraPreview")           \
    X(canvas, "Canvas")                         \
    X(webView, "WebView")

enum class ViewType : std::uint8_t {
#define ZUV_VIEW_TYPE_ENUMERATOR(enumerator, name) enumerator,
    ZUV_VIEW_TYPES(ZUV_VIEW_TYPE_ENUMERATOR)
#undef ZUV_VIEW_TYPE_ENUMERATOR
};

#define ZUV_VIEW_TYPE_NAME(enumerator, name) name,
inline constexpr wire::NameTable<ViewType, 61> kViewTypeNames{"view type",
                                                              {ZUV_VIEW_TYPES(ZUV_VIEW_TYPE_NAME)}};
#undef ZUV_VIEW_TYPE_NAME

static_assert(std::size_t(ViewType::webView) + 1 == 61);
static_assert(kViewTypeNames.name(ViewType::webView) == "WebView", "one name per view type");

// The wire name of a view type, and the view type of a wire name (none when
// the name is not in the table).
constexpr std::string_view nameOf(ViewType type) {
    return kViewTypeNames.name(type);
}
constexpr std::optional<ViewType> viewTypeNamed(std::string_view name) {
    return kViewTypeNames.find(name);
}

}  // namespace zuv::view

namespace zuv::wire {
template <>
struct Codec<view::ViewType> : NameCodec<view::kViewTypeNames> {};
}  // namespace zuv::wire
