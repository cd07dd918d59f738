#pragma once

// Every kind of view, once: its name, its role and the payload it carries.
// The kind enumeration, the payload variant (Description.h) and the kind
// table (kinds/KindTable.cpp) are all made from this list; what a kind does
// lives in its own file under kinds/, as `kinds::k<Name>Kind`.

namespace zuv::kit {

enum class KindRole {
    View,
    Scroller,  // clips what it holds and moves it by its scroll offset
    Wrapper    // wraps exactly one view and adds an effect or a handler
};

// X(name, role, payload)
#define ZUV_VIEW_KINDS(X)                                   \
    /* leaves */                                            \
    X(Empty, View, EmptyContent)                            \
    X(Text, View, TextContent)                              \
    X(Image, View, ImageContent)                            \
    X(Color, View, ColorContent)                            \
    X(Shape, View, ShapeContent)                            \
    X(Gradient, View, GradientContent)                      \
    X(Spacer, View, SpacerContent)                          \
    X(Divider, View, EmptyContent)                          \
    /* containers */                                        \
    X(HStack, View, StackContent)                           \
    X(VStack, View, StackContent)                           \
    X(ZStack, View, StackContent)                           \
    X(Grid, View, GridContent)                              \
    X(GridRow, View, GridRowContent)                        \
    X(LazyVGrid, View, LazyGridContent)                     \
    X(LazyHGrid, View, LazyGridContent)                     \
    X(List, Scroller, RowsContent)                          \
    X(ScrollView, Scroller, ScrollContent)                  \
    X(Section, View, EmptyContent)                          \
    X(Form, Scroller, RowsContent)                          \
    X(NavigationStack, View, EmptyContent)                  \
    X(NavigationLink, View, EmptyContent)                   \
    X(DisclosureGroup, View, DisclosureContent)             \
    X(Group, View, EmptyContent)                            \
    /* controls */                                          \
    X(TextField, View, TextFieldContent)                    \
    X(SecureField, View, TextFieldContent)                  \
    X(Toggle, View, ToggleContent)                          \
    X(Slider, View, SliderContent)                          \
    X(Picker, View, PickerContent)                          \
    X(Progress, View, ProgressContent)                      \
    X(Gauge, View, GaugeContent)                            \
    X(Button, View, ButtonContent)                          \
    X(Label, View, EmptyContent) /* an icon and a title */  \
    /* embedded natives */                                  \
    X(TextEditor, View, TextFieldContent)                   \
    X(Table, Scroller, TableRowsContent)                    \
    X(WebView, View, NativeContent)                         \
    X(Video, View, NativeContent)                           \
    X(Map, View, NativeContent)                             \
    X(CameraPreview, View, NativeContent)                   \
    X(Canvas, View, NativeContent)                          \
    X(Chart, View, NativeContent)                           \
    X(VisualEffect, View, VisualEffectContent)              \
    /* wrappers */                                          \
    X(Padding, Wrapper, PaddingWrapper)                     \
    X(FlexibleFrame, Wrapper, FlexibleFrame)                \
    X(FixedFrame, Wrapper, FixedFrame)                      \
    X(Offset, Wrapper, OffsetWrapper)                       \
    X(Scale, Wrapper, ScaleWrapper)                         \
    X(Opacity, Wrapper, OpacityWrapper)                     \
    X(ClipShape, Wrapper, ClipWrapper)                      \
    X(Shadow, Wrapper, ShadowWrapper)                       \
    X(Blur, Wrapper, BlurWrapper)                           \
    X(BlendMode, Wrapper, BlendWrapper)                     \
    X(Background, Wrapper, LayerWrapper)                    \
    X(Overlay, Wrapper, LayerWrapper)                       \
    X(Border, Wrapper, BorderWrapper)                       \
    X(Environment, Wrapper, EnvironmentWrapper)             \
    X(Animation, Wrapper, AnimationWrapper)                 \
    X(Transition, Wrapper, TransitionWrapper)               \
    X(ContentTransition, Wrapper, ContentTransitionWrapper) \
    X(ContextMenu, Wrapper, ContextMenuWrapper)             \
    X(Drop, Wrapper, DropWrapper)                           \
    X(Hover, Wrapper, HoverWrapper)                         \
    X(Tap, Wrapper, TapWrapper)                             \
    X(Tooltip, Wrapper, TooltipWrapper)

enum class ViewKind {
#define ZUV_KIND_ENUMERATOR(name, role, payload) name,
    ZUV_VIEW_KINDS(ZUV_KIND_ENUMERATOR)
#undef ZUV_KIND_ENUMERATOR
};
inline constexpr int kViewKindCount = 0
#define ZUV_KIND_COUNT(name, role, payload) +1
    ZUV_VIEW_KINDS(ZUV_KIND_COUNT)
#undef ZUV_KIND_COUNT
    ;

const char* kindName(ViewKind kind);
bool isWrapper(ViewKind kind);

}  // namespace zuv::kit
