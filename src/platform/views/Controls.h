#pragma once

// What the controls carry: their seed value and the callbacks they report
// through. Callbacks take no part in equality or dumps.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zuv::platform::views {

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

struct DisclosureContent {
    bool expanded = false;
    std::function<void(bool)> onExpand;
};

}  // namespace zuv::platform::views
