#pragma once

// What the controls carry: their seed value and the callbacks they report
// through. Callbacks take no part in equality or dumps.

#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/values/Geometry.h"

namespace zuv::kit {

class View;

enum class TextLineAlignment { Leading, Center, Trailing };

// How a text editor sets its text, beyond the font and colour it inherits.
struct TextEditorLook {
    double lineSpacing = 0;  // extra points between lines
    TextLineAlignment alignment = TextLineAlignment::Leading;
    std::optional<int> lineLimit;  // tall enough for this many lines at most; < 1: absent
    bool scrollDisabled = false;
    bool backgroundHidden = false;  // its own background is not painted
    bool plainStyle = false;        // no bezel
    bool operator==(const TextEditorLook&) const = default;
};

struct TextFieldContent {
    std::string placeholder;
    std::string text;
    std::function<void(const std::string&)> onChange;
    std::function<void(const std::string&)> onSubmit;
    TextEditorLook editor;  // text editors only
};

struct ToggleContent {
    bool isOn = false;
    std::function<void(bool)> onChange;
};

struct SliderContent {
    double value = 0;
    double minimum = 0;
    double maximum = 1;
    std::optional<double> step;  // absent, zero, negative or non-finite: continuous
    std::function<void(double)> onChange;
};

struct PickerOption {
    std::string value;
    std::string label;
    bool operator==(const PickerOption&) const = default;
};

struct PickerContent {
    std::string label;
    std::string selection;
    std::vector<PickerOption> options;
    std::function<void(const std::string&)> onChange;
};

struct ProgressContent {
    std::optional<double> value;  // of a total of 1; absent: indeterminate
    std::string label;
};

struct GaugeContent {
    double value = 0;
    double minimum = 0;
    double maximum = 1;
};

enum class ButtonRole { None, Destructive, Cancel };

struct ButtonContent {
    ButtonRole role = ButtonRole::None;
    std::function<void()> action;
};

// What a table's builder keeps from one build of its rows to the next (the
// cells it built, say); the host holds it while the table lives.
class TableRowsMemo {
  public:
    virtual ~TableRowsMemo() = default;
};

// A table column as the table lays it out: its ideal width, or a share of
// what the columns with one leave, always within its bounds.
// The least width a column takes unless its description sets one.
inline constexpr double kTableColumnMinWidth = 10;

struct TableColumnLayout {
    std::string id;
    double minWidth = kTableColumnMinWidth;
    double maxWidth = std::numeric_limits<double>::infinity();
    std::optional<double> idealWidth;
    bool resizable = false;  // the user may drag its right edge in the header
    HorizontalAlignment alignment = HorizontalAlignment::Leading;
    bool operator==(const TableColumnLayout&) const = default;
};

// A table: a header (the view's Header slot) pinned over rows of equal
// height, built only where they are shown: the host asks `buildRows` for
// the rows in sight. The header and every row hold one cell per column, in
// column order, each placed in its column. The selection is the host's to
// keep; `selection`, when present, replaces it without a report.
struct TableRowsContent {
    std::vector<TableColumnLayout> columns;
    double columnSpacing = 8;
    double rowInset = 4;  // before the first column and after the last
    std::size_t rowCount = 0;
    double rowHeight = 28;  // the header's too
    // Rows first..last-1; `memo` is the table's, empty at first.
    std::function<std::vector<View>(std::size_t first, std::size_t last,
                                    std::shared_ptr<TableRowsMemo>& memo)>
        buildRows;
    std::optional<std::vector<std::size_t>> selection;
    std::function<void(const std::vector<std::size_t>&)> onSelect;  // ascending rows
    // A click on a column's header that did not drag it.
    std::function<void(std::size_t column)> onHeaderClick;
    // Set by the host on what it shows: the first row built, the selected
    // rows, how far the rows have scrolled, the widths the user dragged
    // columns to, by column id, and the order the user dragged the columns
    // into, as indexes into `columns` from the leading edge (empty: theirs).
    std::size_t firstRow = 0;
    std::vector<std::size_t> selected;
    double scrolledTo = 0;
    std::map<std::string, double> chosenWidths;
    std::vector<std::size_t> shownOrder;
};

struct DisclosureContent {
    bool expanded = false;
    std::function<void(bool)> onExpand;
};

}  // namespace zuv::kit
