#pragma once

// The one property record of every view node, whatever its view type: 132
// optional fields, each read and checked for every node and used by the
// views that need it. Readers fill in no defaults; each view applies its own
// where a field is absent. Only present fields are stored, and nested
// records are held shared, so a node's record stays small and copies
// cheaply. Read a field as props.label() (nullptr when absent); set it as
// props.set<Props::Key::label>("Go").

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "protocol/AnyCodable.h"
#include "protocol/DrawCommand.h"
#include "protocol/KeyedRecord.h"
#include "protocol/Shared.h"
#include "protocol/codec/Record.h"
#include "protocol/types/ChartTypes.h"
#include "protocol/types/GradientGeometry.h"
#include "protocol/types/LayoutTypes.h"
#include "protocol/types/MapTypes.h"
#include "protocol/types/PathTypes.h"
#include "protocol/types/StyleTypes.h"
#include "protocol/types/UtilityTypes.h"
#include "protocol/view_props/AttributedStringItem.h"

namespace zuv::view {

// Every field in order; the key of each is its name. The list gives the key
// enumeration, the accessors and the field table, so they agree by
// construction.
#define ZUV_VIEW_PROPS_FIELDS(X)                     \
    /* 0-1 label and icon of controls */             \
    X(Text, label)                                   \
    X(Text, icon)                                    \
    /* 2-5 text content and its styling */           \
    X(Text, content)                                 \
    X(List<AttributedStringItem>, attributedStrings) \
    X(Boxed<TextStyles>, textStyles)                 \
    X(Text, theme)                                   \
    /* 6-8 text entry */                             \
    X(Text, placeholder)                             \
    X(Text, text)                                    \
    X(Boxed<TextFieldStyles>, textFieldStyles)       \
    /* 9 button style */                             \
    X(Boxed<ButtonStyles>, buttonStyles)             \
    /* 10-11 toggle */                               \
    X(Flag, isOn)                                    \
    X(Boxed<ToggleStyles>, toggleStyles)             \
    /* 12-16 value and range */                      \
    X(Number, value)                                 \
    X(Number, minValue)                              \
    X(Number, maxValue)                              \
    X(Number, step)                                  \
    X(Boxed<SliderStyles>, sliderStyles)             \
    /* 17-19 picker */                               \
    X(Text, selection)                               \
    X(List<PickerOption>, options)                   \
    X(Boxed<PickerStyles>, pickerStyles)             \
    /* 20-21 progress */                             \
    X(Number, progress)                              \
    X(Boxed<ProgressStyles>, progressStyles)         \
    /* 22-26 image and video */                      \
    X(Text, sourceType)                              \
    X(Text, sourceValue)                             \
    X(Text, systemName)                              \
    X(Boxed<ImageStyles>, imageStyles)               \
    X(Boxed<VideoSettings>, videoSettings)           \
    /* 27 address */                                 \
    X(Text, url)                                     \
    /* 28-29 stack and grid layout */                \
    X(Number, spacing)                               \
    X(Text, alignment)                               \
    /* 30-36 shape geometry and stroke */            \
    X(Number, cornerRadius)                          \
    X(Boxed<CornerRadii>, cornerRadii)               \
    X(Number, trimFrom)                              \
    X(Number, trimTo)                                \
    X(Number, rotation)                              \
    X(Text, stroke)                                  \
    X(Number, strokeWidth)                           \
    /* 37-47 gradients */                            \
    X(List<std::string>, colors)                     \
    X(List<GradientStop>, stops)                     \
    ZUV_GRADIENT_GEOMETRY_FIELDS(X)                  \
    /* 48 spacer */                                  \
    X(Number, minLength)                             \
    /* 49-50 scrolling */                            \
    X(Text, axes)                                    \
    X(Flag, showsIndicators)                         \
    /* 51-53 section and form */                     \
    X(Text, header)                                  \
    X(Text, footer)                                  \
    X(Text, formStyle)                               \
    /* 54-55 navigation link and disclosure */       \
    X(Text, destination)                             \
    X(Flag, isExpanded)                              \
    /* 56-59 interaction handlers and tooltip */     \
    X(Flag, onDrop)                                  \
    X(Flag, onHover)                                 \
    X(Flag, onClick)                                 \
    X(Text, tooltip)                                 \
    /* 60-65 chart */                                \
    X(Boxed<ChartData>, chartData)                   \
    X(Boxed<ChartAxisConfig>, xAxis)                 \
    X(Boxed<ChartAxisConfig>, yAxis)                 \
    X(Boxed<ChartLegendConfig>, legend)              \
    X(Text, chartBackground)                         \
    X(Text, plotBackground)                          \
    /* 66-85 chart marks */                          \
    X(Boxed<PlottableField>, x)                      \
    X(Boxed<PlottableField>, y)                      \
    X(Boxed<PlottableField>, yStart)                 \
    X(Boxed<PlottableField>, xStart)                 \
    X(Boxed<PlottableField>, xEnd)                   \
    X(Boxed<PlottableField>, yEnd)                   \
    X(Boxed<PlottableField>, angle)                  \
    X(Boxed<PlottableField>, angleStart)             \
    X(Boxed<PlottableField>, foregroundStyle)        \
    X(Boxed<PlottableField>, symbolField)            \
    X(Text, symbol)                                  \
    X(Number, symbolSize)                            \
    X(Text, interpolation)                           \
    X(Text, stacking)                                \
    X(Number, lineWidth)                             \
    X(Number, innerRadius)                           \
    X(Number, outerRadius)                           \
    X(Number, barWidth)                              \
    X(Number, barHeight)                             \
    X(Number, opacity)                               \
    /* 86-94 map */                                  \
    X(Number, latitude)                              \
    X(Number, longitude)                             \
    X(Number, zoom)                                  \
    X(List<MapMarkerData>, markers)                  \
    X(List<MapAnnotationData>, annotations)          \
    X(List<MapCircleData>, circles)                  \
    X(List<MapPolylineData>, polylines)              \
    X(List<MapPolygonData>, polygons)                \
    X(Boxed<MapSettings>, mapSettings)               \
    /* 95-99 gauge */                                \
    X(Text, gaugeStyle)                              \
    X(Text, currentValueLabel)                       \
    X(Text, minValueLabel)                           \
    X(Text, maxValueLabel)                           \
    X(Text, tint)                                    \
    /* 100-104 text editor */                        \
    X(Boxed<TextEditorStyles>, textEditorStyles)     \
    X(Integer, lineLimit)                            \
    X(Flag, scrollsDisabled)                         \
    X(Flag, contentBackgroundHidden)                 \
    X(Text, contentBackground)                       \
    /* 105-109 grids */                              \
    X(List<GridItemSpec>, columns)                   \
    X(List<GridItemSpec>, rows)                      \
    X(Number, horizontalSpacing)                     \
    X(Number, verticalSpacing)                       \
    X(List<std::string>, pinnedViews)                \
    /* 110-115 table */                              \
    X(List<TableColumnSpec>, tableColumns)           \
    X(Integer, numColumns)                           \
    X(List<std::string>, rowIds)                     \
    X(List<std::string>, tableSelection)             \
    X(Text, tableSortColumn)                         \
    X(Flag, tableSortAscending)                      \
    /* 116-118 share link */                         \
    X(List<std::string>, items)                      \
    X(Text, subject)                                 \
    X(Text, message)                                 \
    /* 119-121 blur background */                    \
    X(Text, material)                                \
    X(Text, blendingMode)                            \
    X(Flag, isEmphasized)                            \
    /* 122 camera preview */                         \
    X(Text, deviceId)                                \
    /* 123-127 canvas */                             \
    X(Number, canvasWidth)                           \
    X(Number, canvasHeight)                          \
    X(List<DrawCommand>, commands)                   \
    X(Text, backgroundColor)                         \
    X(Flag, canvasGestures)                          \
    /* 128-131 web view */                           \
    X(Text, html)                                    \
    X(Text, baseURL)                                 \
    X(Flag, allowsBackForward)                       \
    X(Flag, allowsMagnification)

namespace props_kinds {
using Text = keyed::Plain<std::string>;
using Number = keyed::Plain<double>;
using Flag = keyed::Plain<bool>;
using Integer = keyed::Plain<std::int64_t>;
template <class T>
using List = keyed::Plain<std::vector<T>>;
template <class T>
using Boxed = keyed::Boxed<T>;
}  // namespace props_kinds

#define ZUV_VIEW_PROPS_KEY(Kind, name) name,
enum class PropsKey : std::uint8_t { ZUV_VIEW_PROPS_FIELDS(ZUV_VIEW_PROPS_KEY) };
#undef ZUV_VIEW_PROPS_KEY

#define ZUV_VIEW_PROPS_KIND(Kind, name) , props_kinds::Kind
using PropsBase = keyed::KeyedRecord<PropsKey ZUV_VIEW_PROPS_FIELDS(ZUV_VIEW_PROPS_KIND)>;
#undef ZUV_VIEW_PROPS_KIND

struct Props : PropsBase {
    using Key = PropsKey;

    ZUV_VIEW_PROPS_FIELDS(ZUV_KEYED_RECORD_ACCESSOR)

    static constexpr auto wireFields() {
#define ZUV_VIEW_PROPS_ENTRY(Kind, name) wire::keyedField<Props, Key::name>(#name),
        return std::tuple{ZUV_VIEW_PROPS_FIELDS(ZUV_VIEW_PROPS_ENTRY)};
#undef ZUV_VIEW_PROPS_ENTRY
    }

    // Every field equal, compared in field order.
    bool operator==(const Props& other) const;
};

#undef ZUV_VIEW_PROPS_FIELDS

namespace props_layout {

template <std::size_t... I>
constexpr std::size_t positionOf(std::string_view key, std::index_sequence<I...>) {
    constexpr auto fields = Props::wireFields();
    std::size_t found = SIZE_MAX;
    ((std::get<I>(fields).key == key ? (found = I, 0) : 0), ...);
    return found;
}

constexpr std::size_t positionOf(std::string_view key) {
    return positionOf(key, std::make_index_sequence<wire::fieldCount<Props>>{});
}

struct Anchor {
    std::size_t position;
    std::string_view key;
};

// The first field of each group sits at its fixed position.
inline constexpr Anchor kGroupStarts[] = {
    {0, "label"},
    {2, "content"},
    {6, "placeholder"},
    {9, "buttonStyles"},
    {10, "isOn"},
    {12, "value"},
    {17, "selection"},
    {20, "progress"},
    {22, "sourceType"},
    {27, "url"},
    {28, "spacing"},
    {30, "cornerRadius"},
    {37, "colors"},
    {48, "minLength"},
    {49, "axes"},
    {51, "header"},
    {54, "destination"},
    {56, "onDrop"},
    {60, "chartData"},
    {66, "x"},
    {86, "latitude"},
    {95, "gaugeStyle"},
    {100, "textEditorStyles"},
    {105, "columns"},
    {110, "tableColumns"},
    {116, "items"},
    {119, "material"},
    {122, "deviceId"},
    {123, "canvasWidth"},
    {128, "html"},
};

constexpr bool groupsInPlace() {
    for (const Anchor& anchor : kGroupStarts) {
        if (positionOf(anchor.key) != anchor.position) return false;
    }
    return true;
}

}  // namespace props_layout

static_assert(wire::fieldCount<Props> == 132, "the property record has 132 fields");
static_assert(props_layout::groupsInPlace(), "a property field moved from its position");
static_assert(props_layout::positionOf("allowsMagnification") == 131);

// The record with every field absent, shared by every node without properties.
const Shared<Props>& emptyProps();

// Reads a property record into a shared holder. Records with no field set
// share emptyProps(), so trees of bare nodes stay small.
struct SharedPropsCodec {
    template <class V>
    static Shared<Props> read(const V& value, const wire::ReadContext& context);
    static void write(wire::WireWriter& out, const Props& props);
    static void write(wire::WireWriter& out, const Shared<Props>& props) { write(out, *props); }
};

// Reads a property record from free-form values, as a "props" patch carries
// them: under the JSON rules (any number serves a float field, every other
// kind must match exactly, containers included). Values that JSON cannot
// hold (a NaN or an infinite float) and nesting beyond the frame cap are
// refused too. Throws wire::ReadError.
Props propsFromPlainMap(const PlainMap& values);

}  // namespace zuv::view

namespace zuv::wire {

// Read in ViewTreeReading.h, instantiated once, in ViewNode.cpp.
template <>
struct Codec<view::Props> {
    template <class V>
    static view::Props read(const V& value, const ReadContext& context);
    static void write(WireWriter& out, const view::Props& props);
};

}  // namespace zuv::wire
