#include "kit/values/ControlStyles.h"

#include <tuple>

#include "kit/values/Describe.h"

namespace zuv::kit {
namespace {

const char* nameOf(ToggleStyle v) {
    static const char* const n[] = {"automatic", "switch", "button", "checkbox"};
    return n[static_cast<int>(v)];
}
const char* nameOf(TextFieldStyle v) {
    static const char* const n[] = {"automatic", "plain", "roundedBorder", "squareBorder"};
    return n[static_cast<int>(v)];
}
const char* nameOf(PickerStyle v) {
    static const char* const n[] = {"automatic", "menu", "segmented", "inline", "radioGroup"};
    return n[static_cast<int>(v)];
}
const char* nameOf(ButtonStyle v) {
    static const char* const n[] = {"automatic",  "bordered", "borderedProminent",
                                    "borderless", "plain",    "link"};
    return n[static_cast<int>(v)];
}
const char* nameOf(ButtonBorderShape v) {
    static const char* const n[] = {"automatic", "capsule", "roundedRectangle", "circle"};
    return n[static_cast<int>(v)];
}
const char* nameOf(ControlSize v) {
    static const char* const n[] = {"mini", "small", "regular", "large", "extraLarge"};
    return n[static_cast<int>(v)];
}
const char* nameOf(LabelStyle v) {
    static const char* const n[] = {"automatic", "iconOnly", "titleOnly", "titleAndIcon"};
    return n[static_cast<int>(v)];
}
const char* nameOf(ProgressStyle v) {
    static const char* const n[] = {"automatic", "linear", "circular"};
    return n[static_cast<int>(v)];
}
const char* nameOf(GaugeStyle v) {
    static const char* const n[] = {"automatic",         "linearCapacity",
                                    "accessoryLinear",   "accessoryLinearCapacity",
                                    "accessoryCircular", "accessoryCircularCapacity"};
    return n[static_cast<int>(v)];
}
const char* nameOf(FormStyle v) {
    static const char* const n[] = {"automatic", "grouped", "columns"};
    return n[static_cast<int>(v)];
}

// One row per member: its name, where it lives in the patch and in the styles.
constexpr auto kMembers = std::tuple{
    std::tuple{"toggle", &ControlStylesPatch::toggle, &ControlStyles::toggle},
    std::tuple{"textField", &ControlStylesPatch::textField, &ControlStyles::textField},
    std::tuple{"picker", &ControlStylesPatch::picker, &ControlStyles::picker},
    std::tuple{"button", &ControlStylesPatch::button, &ControlStyles::button},
    std::tuple{"buttonBorderShape", &ControlStylesPatch::buttonBorderShape,
               &ControlStyles::buttonBorderShape},
    std::tuple{"controlSize", &ControlStylesPatch::controlSize, &ControlStyles::controlSize},
    std::tuple{"label", &ControlStylesPatch::label, &ControlStyles::label},
    std::tuple{"progress", &ControlStylesPatch::progress, &ControlStyles::progress},
    std::tuple{"gauge", &ControlStylesPatch::gauge, &ControlStyles::gauge},
    std::tuple{"form", &ControlStylesPatch::form, &ControlStyles::form},
};

}  // namespace

void ControlStylesPatch::applyTo(ControlStyles& styles) const {
    std::apply(
        [&](const auto&... row) {
            (
                [&] {
                    const auto& value = this->*std::get<1>(row);
                    if (value) styles.*std::get<2>(row) = *value;
                }(),
                ...);
        },
        kMembers);
    if (buttonCornerRadius) styles.buttonCornerRadius = buttonCornerRadius;
}

std::string ControlStylesPatch::describe() const {
    Fields fields;
    std::apply(
        [&](const auto&... row) {
            (
                [&] {
                    const auto& value = this->*std::get<1>(row);
                    if (value) fields.add(std::get<0>(row), nameOf(*value));
                }(),
                ...);
        },
        kMembers);
    fields.add("buttonCornerRadius", buttonCornerRadius);
    return fields.text();
}

}  // namespace zuv::kit
