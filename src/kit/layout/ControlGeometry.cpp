#include "kit/layout/ControlGeometry.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "kit/fonts/FontResolver.h"

namespace zuv::kit {

bool circularProgress(const ProgressContent& progress, ProgressStyle style) {
    return style == ProgressStyle::Circular ||
           (style == ProgressStyle::Automatic && !progress.value);
}

double spinnerSide(const ProgressContent& progress, QSizeF frame) {
    if (!progress.label.empty()) return kSpinnerSide;
    return std::max(0.0, std::min(frame.width(), frame.height()));
}

double fieldHeight(const Environment& env) {
    return std::ceil(QFontMetricsF(FontResolver::resolve(env.font), FontResolver::referenceDevice())
                         .height()) +
           6;
}

QSizeF singleLineSize(const std::string& text, const Environment& env) {
    if (text.empty()) return {0, 0};
    const QFontMetricsF metrics(FontResolver::resolve(env.font), FontResolver::referenceDevice());
    return {std::ceil(metrics.horizontalAdvance(QString::fromStdString(text))),
            std::ceil(metrics.height())};
}

std::optional<QRectF> toggleIndicator(const QRectF& frame, ToggleStyle style) {
    switch (style) {
        case ToggleStyle::Button:
            return std::nullopt;
        case ToggleStyle::Switch: {
            QRectF indicator(QPointF(0, 0), kSwitchSize);
            indicator.moveCenter(
                QPointF(frame.right() - kSwitchSize.width() / 2, frame.center().y()));
            return indicator;
        }
        case ToggleStyle::Automatic:
        case ToggleStyle::Checkbox: {
            QRectF indicator(0, 0, kCheckboxSide, kCheckboxSide);
            indicator.moveCenter(QPointF(frame.left() + kCheckboxSide / 2, frame.center().y()));
            return indicator;
        }
    }
    return std::nullopt;
}

QRectF sliderTrack(const QRectF& frame) {
    return {frame.x() + kSliderKnob / 2, frame.center().y() - 2,
            std::max(0.0, frame.width() - kSliderKnob), 4};
}

PickerGeometry pickerGeometry(const PickerContent& picker, const Environment& env, QPointF origin) {
    PickerGeometry g;
    const QSizeF label = singleLineSize(picker.label, env);
    const double height = fieldHeight(env);
    const double labelGap = label.width() > 0 ? kControlGap : 0;
    g.labelRect = QRectF(origin, label);
    switch (env.controls.picker) {
        case PickerStyle::Inline:
        case PickerStyle::RadioGroup: {
            double y = origin.y() + label.height() + (label.height() > 0 ? 4 : 0);
            double width = label.width();
            for (const auto& option : picker.options) {
                const QSizeF text = singleLineSize(option.label, env);
                const double rowHeight = std::max(text.height(), kCheckboxSide);
                g.optionRects.emplace_back(origin.x(), y, kCheckboxSide + 6 + text.width(),
                                           rowHeight);
                width = std::max(width, g.optionRects.back().width());
                y += rowHeight + 4;
            }
            g.size = QSizeF(width, picker.options.empty() ? label.height() : y - 4 - origin.y());
            break;
        }
        case PickerStyle::Segmented: {
            double x = origin.x() + label.width() + labelGap;
            for (const auto& option : picker.options) {
                const double width = singleLineSize(option.label, env).width() + 20;
                g.optionRects.emplace_back(x, origin.y(), width, height);
                x += width;
            }
            g.size = QSizeF(x - origin.x(), std::max(height, label.height()));
            break;
        }
        case PickerStyle::Automatic:
        case PickerStyle::Menu: {
            double widest = 0;
            for (const auto& option : picker.options) {
                widest = std::max(widest, singleLineSize(option.label, env).width());
            }
            g.boxRect =
                QRectF(origin.x() + label.width() + labelGap, origin.y(), widest + 28, height);
            g.size = QSizeF(g.boxRect.right() - origin.x(), std::max(height, label.height()));
            break;
        }
    }
    g.labelRect.moveTop(origin.y() + (env.controls.picker == PickerStyle::Inline ||
                                              env.controls.picker == PickerStyle::RadioGroup
                                          ? 0
                                          : (g.size.height() - label.height()) / 2));
    return g;
}

}  // namespace zuv::kit
