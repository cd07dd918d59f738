#pragma once

// What the controls carry: their seed value and the callbacks they report
// through. Callbacks take no part in equality or dumps.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zuv::platform::views {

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

// A table's rows of equal height, built only where they are shown: the host
// asks `rowAt` for the rows in sight. The selection is the host's to keep;
// `selection`, when present, replaces it without a report.
struct TableRowsContent {
    std::size_t rowCount = 0;
    double rowHeight = 28;
    std::function<View(std::size_t row)> rowAt;
    std::optional<std::vector<std::size_t>> selection;
    std::function<void(const std::vector<std::size_t>&)> onSelect;  // ascending rows
    // Set by the host on what it shows: the first row built and the selected rows.
    std::size_t firstRow = 0;
    std::vector<std::size_t> selected;
};

struct DisclosureContent {
    bool expanded = false;
    std::function<void(bool)> onExpand;
};

}  // namespace zuv::platform::views
