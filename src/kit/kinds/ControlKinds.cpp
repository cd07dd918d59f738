// The controls: fields, editors, toggles, sliders, pickers, progress,
// gauges, buttons and labels.

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/input/KindHits.h"
#include "kit/kinds/KindHooks.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/KindPainters.h"
#include "kit/values/Describe.h"

namespace zuv::kit {
namespace {

std::string describeField(const ViewData& view) {
    const auto& field = view.as<TextFieldContent>();
    const TextEditorLook& look = field.editor;
    static constexpr const char* kAlignments[] = {"leading", "center", "trailing"};
    Fields fields;
    fields.addQuoted("placeholder", field.placeholder).addQuoted("text", field.text);
    if (look.lineSpacing != 0) fields.add("lineSpacing", look.lineSpacing);
    if (look.alignment != TextLineAlignment::Leading)
        fields.add("alignment", kAlignments[static_cast<int>(look.alignment)]);
    if (look.lineLimit) fields.add("lineLimit", static_cast<double>(*look.lineLimit));
    return fields.flag("scrollDisabled", look.scrollDisabled)
        .flag("backgroundHidden", look.backgroundHidden)
        .flag("plainStyle", look.plainStyle)
        .text();
}

std::string describeToggle(const ViewData& view) {
    return Fields().flag("on", view.as<ToggleContent>().isOn).text();
}

std::string describeSlider(const ViewData& view) {
    const auto& slider = view.as<SliderContent>();
    return Fields()
        .add("value", slider.value)
        .add("range", formatNumber(slider.minimum) + "..." + formatNumber(slider.maximum))
        .add("step", slider.step)
        .text();
}

std::string describePicker(const ViewData& view) {
    const auto& picker = view.as<PickerContent>();
    std::string options;
    for (const auto& o : picker.options) {
        options += (options.empty() ? "" : ",") + quoted(o.value) + ":" + quoted(o.label);
    }
    return Fields()
        .addQuoted("label", picker.label)
        .addQuoted("selection", picker.selection)
        .add("options", "[" + options + "]")
        .text();
}

std::string describeProgress(const ViewData& view) {
    const auto& progress = view.as<ProgressContent>();
    Fields fields;
    fields.add("value", progress.value);
    if (!progress.label.empty()) fields.addQuoted("label", progress.label);
    return fields.text();
}

std::string describeGauge(const ViewData& view) {
    const auto& gauge = view.as<GaugeContent>();
    return Fields()
        .add("value", gauge.value)
        .add("range", formatNumber(gauge.minimum) + "..." + formatNumber(gauge.maximum))
        .text();
}

std::string describeButton(const ViewData& view) {
    const auto& button = view.as<ButtonContent>();
    static const char* const roles[] = {"none", "destructive", "cancel"};
    return button.role == ButtonRole::None
               ? std::string()
               : Fields().add("role", roles[static_cast<int>(button.role)]).text();
}

}  // namespace

namespace kinds {

const KindParts kTextFieldKind{layouts::kTextField, painters::kField, &hits::kControl, &kTextField,
                               describeField};
const KindParts kSecureFieldKind{layouts::kTextField, painters::kField, &hits::kControl,
                                 &kSecureField, describeField};
const KindParts kToggleKind{layouts::kToggle, painters::kToggle, &hits::kControl, &kToggle,
                            describeToggle};
const KindParts kSliderKind{layouts::kSlider, painters::kSlider, &hits::kControl, &kSlider,
                            describeSlider};
const KindParts kPickerKind{layouts::kPicker, painters::kPicker, &hits::kControl, &kPicker,
                            describePicker};
const KindParts kProgressKind{layouts::kProgress, painters::kProgress, &hits::kControl, &kProgress,
                              describeProgress};
const KindParts kGaugeKind{layouts::kGauge, painters::kGauge, &hits::kControl, nullptr,
                           describeGauge};
const KindParts kButtonKind{layouts::kButton, painters::kButton, &hits::kControl, &kButton,
                            describeButton};
const KindParts kLabelKind{layouts::kLabel, painters::kChildren, &hits::kSolid, nullptr};
const KindParts kTextEditorKind{layouts::kTextEditor, painters::kEditor, &hits::kSolid,
                                &kTextEditor, describeField};

}  // namespace kinds
}  // namespace zuv::kit
