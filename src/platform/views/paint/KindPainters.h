#pragma once

// The painter of each family of kinds; the kind table maps every kind to one.

#include "platform/views/paint_context/PaintContext.h"

namespace zuv::platform::views::painters {

// leaves and containers
extern const PaintFunction kNothing;
extern const PaintFunction kChildren;
extern const PaintFunction kText;
extern const PaintFunction kImage;
extern const PaintFunction kColor;
extern const PaintFunction kShape;
extern const PaintFunction kGradient;
extern const PaintFunction kDivider;
extern const PaintFunction kLazyGrid;
extern const PaintFunction kRows;
extern const PaintFunction kTableRows;
extern const PaintFunction kScrollView;
extern const PaintFunction kNavigationLink;
extern const PaintFunction kDisclosureGroup;
extern const PaintFunction kNative;
extern const PaintFunction kVisualEffect;

// controls
extern const PaintFunction kField;
extern const PaintFunction kEditor;
extern const PaintFunction kToggle;
extern const PaintFunction kSlider;
extern const PaintFunction kPicker;
extern const PaintFunction kProgress;
extern const PaintFunction kGauge;
extern const PaintFunction kButton;

// wrappers
extern const PaintFunction kBackground;
extern const PaintFunction kOverlay;
extern const PaintFunction kOffset;
extern const PaintFunction kScale;
extern const PaintFunction kOpacity;
extern const PaintFunction kClip;
extern const PaintFunction kShadow;
extern const PaintFunction kBlur;
extern const PaintFunction kBlend;
extern const PaintFunction kBorder;

}  // namespace zuv::platform::views::painters
