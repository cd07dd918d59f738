#pragma once

// Looks of the controls, inherited through the environment. `Automatic` is the
// kit's own default look.

#include <optional>
#include <string>

namespace zuv::kit {

enum class ToggleStyle { Automatic, Switch, Button, Checkbox };
enum class TextFieldStyle { Automatic, Plain, RoundedBorder, SquareBorder };
enum class PickerStyle { Automatic, Menu, Segmented, Inline, RadioGroup };
enum class ButtonStyle { Automatic, Bordered, BorderedProminent, Borderless, Plain, Link };
enum class ButtonBorderShape { Automatic, Capsule, RoundedRectangle, Circle };
enum class ControlSize { Mini, Small, Regular, Large, ExtraLarge };
enum class LabelStyle { Automatic, IconOnly, TitleOnly, TitleAndIcon };
enum class ProgressStyle { Automatic, Linear, Circular };
enum class GaugeStyle {
    Automatic,
    LinearCapacity,
    AccessoryLinear,
    AccessoryLinearCapacity,
    AccessoryCircular,
    AccessoryCircularCapacity
};
enum class FormStyle { Automatic, Grouped, Columns };

struct ControlStyles {
    ToggleStyle toggle = ToggleStyle::Automatic;
    TextFieldStyle textField = TextFieldStyle::Automatic;
    PickerStyle picker = PickerStyle::Automatic;
    ButtonStyle button = ButtonStyle::Automatic;
    ButtonBorderShape buttonBorderShape = ButtonBorderShape::Automatic;
    std::optional<double> buttonCornerRadius;  // with the rounded-rectangle border shape
    ControlSize controlSize = ControlSize::Regular;
    LabelStyle label = LabelStyle::Automatic;
    ProgressStyle progress = ProgressStyle::Automatic;
    GaugeStyle gauge = GaugeStyle::Automatic;
    FormStyle form = FormStyle::Automatic;

    bool operator==(const ControlStyles&) const = default;
};

// Overrides for one subtree; absent members inherit.
struct ControlStylesPatch {
    std::optional<ToggleStyle> toggle;
    std::optional<TextFieldStyle> textField;
    std::optional<PickerStyle> picker;
    std::optional<ButtonStyle> button;
    std::optional<ButtonBorderShape> buttonBorderShape;
    std::optional<double> buttonCornerRadius;
    std::optional<ControlSize> controlSize;
    std::optional<LabelStyle> label;
    std::optional<ProgressStyle> progress;
    std::optional<GaugeStyle> gauge;
    std::optional<FormStyle> form;

    bool operator==(const ControlStylesPatch&) const = default;
    void applyTo(ControlStyles& styles) const;
    std::string describe() const;  // only the members set
};

}  // namespace zuv::kit
