#pragma once

// What the leaf and container kinds carry.

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kit/values/Color.h"
#include "kit/values/Font.h"
#include "kit/values/Geometry.h"
#include "kit/values/Gradient.h"
#include "kit/values/GridItem.h"
#include "kit/values/Shape.h"

class QPainter;

namespace zuv::kit {

struct Environment;

struct TextRun {
    std::string text;
    std::optional<Font> font;    // absent: the environment's font
    std::optional<Color> color;  // absent: the environment's foreground colour
    bool bold = false;
    bool italic = false;
    bool monospaced = false;
    bool monospacedDigit = false;
    bool strikethrough = false;
    std::optional<Color> strikethroughColor;
    bool underline = false;
    std::optional<Color> underlineColor;
    double kerning = 0;
    double tracking = 0;
    double baselineOffset = 0;
    std::string link;  // an address a click on the run opens; empty: none
    bool operator==(const TextRun&) const = default;
};

enum class TruncationMode { Head, Middle, Tail };

struct TextContent {
    std::vector<TextRun> runs;
    std::optional<int> lineLimit;  // < 1 counts as absent
    TruncationMode truncation = TruncationMode::Tail;
    double minimumScaleFactor = 1;  // clamped to 0.01…1
    bool allowsTightening = false;
    bool operator==(const TextContent&) const = default;
};

enum class ContentMode { Natural, Fit, Fill };
enum class SymbolScale { Small, Medium, Large };
enum class SymbolRenderingMode { Monochrome, Hierarchical, Palette, Multicolor };

struct ImageContent {
    std::string symbolName;                 // a named system symbol, when set
    std::shared_ptr<const QImage> picture;  // otherwise a picture
    bool resizable = false;
    ContentMode contentMode = ContentMode::Natural;
    bool interpolation = true;
    std::optional<FontWeight> symbolWeight;
    std::optional<SymbolScale> symbolScale;
    std::optional<SymbolRenderingMode> symbolRenderingMode;
    bool operator==(const ImageContent&) const = default;
};

struct ForegroundStyle {
    bool operator==(const ForegroundStyle&) const = default;
};
// How an area is filled: the environment's foreground, a colour or a gradient.
using ShapeFill = std::variant<ForegroundStyle, Color, GradientFill>;

struct StrokeStyle {
    std::optional<Color> color;  // absent: the foreground colour
    double width = 1;
    bool operator==(const StrokeStyle&) const = default;
};

struct ShapeContent {
    Shape shape;
    std::optional<ShapeFill> fill;
    std::optional<StrokeStyle> stroke;  // centred on the outline
    double trimFrom = 0;                // trims apply to the stroke
    double trimTo = 1;
    double rotationDegrees = 0;  // about the centre, paint only
    bool operator==(const ShapeContent&) const = default;
};

struct ColorContent {
    Color color;
    bool operator==(const ColorContent&) const = default;
};

struct GradientContent {
    GradientFill fill;
    bool operator==(const GradientContent&) const = default;
};

struct SpacerContent {
    std::optional<double> minLength;  // absent: 8
    bool operator==(const SpacerContent&) const = default;
};

struct StackContent {
    Alignment alignment;            // HStack reads the vertical part, VStack the horizontal
    std::optional<double> spacing;  // absent: 8; ZStack has none
    bool operator==(const StackContent&) const = default;
};

struct GridContent {
    Alignment alignment;
    std::optional<double> horizontalSpacing;
    std::optional<double> verticalSpacing;
    bool operator==(const GridContent&) const = default;
};

struct GridRowContent {
    std::optional<VerticalAlignment> alignment;
    bool operator==(const GridRowContent&) const = default;
};

class View;
class RowSource;

// How a row flows in a lazy grid: a cell, a cell that starts a new line (the
// first of a section), or a section's header or footer spanning the grid.
enum class RowFlow { Cell, NewLine, Header, Footer };

// With a source, the children are the cells the host built from it, the first
// of them being cell `firstRow`; section headers and footers come from it too.
struct LazyGridContent {
    std::vector<GridItem> items;  // columns of a vertical grid, rows of a horizontal one
    Alignment alignment;
    std::optional<double> spacing;  // between rows (columns) of cells; absent: 8
    PinnedViews pinned;
    std::shared_ptr<const RowSource> source;
    std::size_t firstRow = 0;
    bool operator==(const LazyGridContent&) const = default;
};

// `scrolledTo` is how far the content has scrolled, folded in by the host, so
// that lazy content lays out only what is in sight.
struct ScrollContent {
    Axes axes;
    bool showsIndicators = true;
    QPointF scrolledTo;
    bool operator==(const ScrollContent&) const = default;
};

// Rows made one at a time, when asked for: a long list builds only the rows
// it shows. Ids come without building, so the host can tell which rows still
// exist.
class RowSource {
  public:
    virtual ~RowSource() = default;
    virtual std::size_t count() const = 0;
    virtual const std::string& id(std::size_t row) const = 0;
    virtual View row(std::size_t row) const = 0;
    // Read by lazy grids only.
    virtual RowFlow flow(std::size_t) const { return RowFlow::Cell; }
};

// Lists and forms. `scrolledTo` is how far the rows have scrolled, folded in
// by the host, so that layout measures and places only the rows in sight.
// With a source, the children are the rows the host built from it, the
// first of them being row `firstRow`; without one, they are all the rows.
struct RowsContent {
    double scrolledTo = 0;
    std::shared_ptr<const RowSource> source;
    std::size_t firstRow = 0;
    bool operator==(const RowsContent&) const = default;
};

// Calls `use` on the content of a payload that may take its rows from a
// source (a list, a form, a lazy grid) and gives its result; for any other
// payload, a value-initialised result.
template <class Payload, class Use>
auto withSourcedContent(Payload& payload, Use use)
    -> decltype(use(std::get<RowsContent>(payload))) {
    using Result = decltype(use(std::get<RowsContent>(payload)));
    if (auto* rows = std::get_if<RowsContent>(&payload)) return use(*rows);
    if (auto* grid = std::get_if<LazyGridContent>(&payload)) return use(*grid);
    return Result();
}

struct EmptyContent {
    bool operator==(const EmptyContent&) const = default;
};

// A view drawn by someone else: a canvas, a chart, a map, or the placeholder of
// a native widget the host puts in its place.
class NativeDrawing {
  public:
    virtual ~NativeDrawing() = default;
    virtual void paint(QPainter& painter, const QRectF& rect, const Environment& env) const = 0;
    virtual std::string describe() const = 0;
};

class NativeModel;
class NativeChildPlacer;

// A native's children (views it holds, such as a map's annotations) are laid
// out at their ideal sizes, placed by the live native and clipped to it.
struct NativeContent {
    QSizeF idealSize{100, 100};
    std::shared_ptr<const NativeDrawing> drawing;
    // Natives with live state (LiveNative.h); the host paints them through it.
    std::shared_ptr<const NativeModel> model;
    std::shared_ptr<const NativeChildPlacer> placer;
    bool operator==(const NativeContent&) const = default;
};

enum class Material {
    HeaderView,
    Menu,
    Popover,
    Sidebar,
    FullScreenUI,
    HudWindow,
    Sheet,
    WindowBackground,
    ContentBackground,
    UnderWindowBackground,
    UnderPageBackground,
    Titlebar,
    Selection
};

struct VisualEffectContent {
    Material material = Material::Popover;
    bool withinWindow = false;  // blur what the window drew behind, not the desktop
    bool emphasized = false;
    std::optional<double> cornerRadius;
    bool operator==(const VisualEffectContent&) const = default;
};

}  // namespace zuv::kit
