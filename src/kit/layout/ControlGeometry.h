#pragma once

// Where the parts of a control sit; layout answers the size, painting draws
// the parts in the same places.

#include <QRectF>
#include <optional>
#include <string>
#include <vector>

#include "kit/Controls.h"
#include "kit/Environment.h"

namespace zuv::kit {

inline constexpr double kDefaultControlWidth = 120;  // when offered none
inline constexpr double kControlGap = 8;
inline constexpr QSizeF kSwitchSize{32, 18};
inline constexpr double kCheckboxSide = 14;
inline constexpr double kBarThickness = 6;
inline constexpr double kSpinnerSide = 20;
inline constexpr double kChevronSide = 12;
inline constexpr double kSliderKnob = 16;

// Whether a progress view shows as a ring (or a spinner) rather than a bar.
bool circularProgress(const ProgressContent& progress, ProgressStyle style);
// The ring's side in a progress view's frame: it fills a frame without a
// label, else it keeps its usual size beside the label.
double spinnerSide(const ProgressContent& progress, QSizeF frame);

// The height of a single-line field or menu box in this environment.
double fieldHeight(const Environment& env);

// One line of plain text in the environment's font.
QSizeF singleLineSize(const std::string& text, const Environment& env);

// The indicator of a toggle in its frame: a switch at the trailing edge, a
// check box at the leading edge; none for the button style.
std::optional<QRectF> toggleIndicator(const QRectF& frame, ToggleStyle style);

// The bar a slider's knob centre runs along: half a knob in from each side.
QRectF sliderTrack(const QRectF& frame);

struct PickerGeometry {
    QSizeF size;
    QRectF labelRect;
    QRectF boxRect;                   // menu: the closed menu box
    std::vector<QRectF> optionRects;  // segmented and radio: one per option
};
PickerGeometry pickerGeometry(const PickerContent& picker, const Environment& env, QPointF origin);

}  // namespace zuv::kit
