#pragma once

// The kinds of view a description is made of; the kind table says what each
// one is.

namespace zuv::kit {

enum class ViewKind {
    // leaves
    Empty,
    Text,
    Image,
    Color,
    Shape,
    Gradient,
    Spacer,
    Divider,
    // containers
    HStack,
    VStack,
    ZStack,
    Grid,
    GridRow,
    LazyVGrid,
    LazyHGrid,
    List,
    ScrollView,
    Section,
    Form,
    NavigationStack,
    NavigationLink,
    DisclosureGroup,
    Group,
    // controls
    TextField,
    SecureField,
    Toggle,
    Slider,
    Picker,
    Progress,
    Gauge,
    Button,
    Label,  // an icon and a title, shown as the label style says
    // embedded natives
    TextEditor,
    Table,
    WebView,
    Video,
    Map,
    CameraPreview,
    Canvas,
    Chart,
    VisualEffect,
    // wrappers
    Padding,
    FlexibleFrame,
    FixedFrame,
    Offset,
    Scale,
    Opacity,
    ClipShape,
    Shadow,
    Blur,
    BlendMode,
    Background,
    Overlay,
    Border,
    Environment,
    Animation,
    Transition,
    ContentTransition,
    ContextMenu,
    Drop,
    Hover,
    Tap,
    Tooltip
};
inline constexpr int kViewKindCount = static_cast<int>(ViewKind::Tooltip) + 1;

const char* kindName(ViewKind kind);
bool isWrapper(ViewKind kind);

}  // namespace zuv::kit
