// The controls' own look. Labels that are views are painted as children;
// texts the control owns (values, options) are laid out like Text views.

#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "kit/layout/ControlGeometry.h"
#include "kit/layout/PreparedText.h"
#include "kit/paint/ActivityIndicators.h"
#include "kit/paint/KindPainters.h"
#include "kit/paint/Painters.h"

namespace zuv::kit {
namespace {

const QColor kBezelFill = QColor::fromRgbF(1, 1, 1, 1);
const QColor kBezelLine = QColor::fromRgbF(0, 0, 0, 0.22f);
const QColor kTrack = QColor::fromRgbF(0, 0, 0, 0.12f);

const Environment& envOf(const PlacedView& placed) {
    return *placed.environment;
}
QColor tintOf(const PlacedView& placed) {
    return envOf(placed).resolve(envOf(placed).tintColor());
}

// One line of text the control owns, aligned in `box`.
void drawLine(QPainter& painter, const std::string& line, const Environment& env, const QRectF& box,
              Alignment alignment, std::optional<Color> color = std::nullopt) {
    if (line.empty()) return;
    TextContent content;
    content.runs.emplace_back();
    content.runs.back().text = line;
    content.runs.back().color = color;
    content.lineLimit = 1;
    const auto prepared = PreparedText::make(content, env, box.width(), std::nullopt);
    const QSizeF size = prepared->size();
    prepared->draw(
        painter,
        QPointF(box.x() + (box.width() - size.width()) * alignmentFraction(alignment.horizontal),
                box.y() + (box.height() - size.height()) * alignmentFraction(alignment.vertical)));
}

constexpr Alignment kLeading{HorizontalAlignment::Leading, VerticalAlignment::Center};

void drawBezel(QPainter& painter, const QRectF& rect, double radius, const QColor& fill,
               const QColor& line) {
    painter.save();
    painter.setPen(line.alpha() > 0 ? QPen(line, 1) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.restore();
}

// Disabled controls are drawn faded.
template <void (*paint)(QPainter&, const PlacedView&)>
void faded(QPainter& painter, const PlacedView& placed) {
    if (!envOf(placed).disabled) return paint(painter, placed);
    painter.save();
    painter.setOpacity(painter.opacity() * 0.5);
    paint(painter, placed);
    painter.restore();
}

void paintField(QPainter& painter, const PlacedView& placed) {
    const auto& field = placed.data().as<TextFieldContent>();
    const Environment& env = envOf(placed);
    const TextFieldStyle style = env.controls.textField;
    if (style != TextFieldStyle::Plain) {
        drawBezel(painter, placed.frame, style == TextFieldStyle::RoundedBorder ? 5 : 0, kBezelFill,
                  kBezelLine);
    }
    const QRectF inner = placed.frame.adjusted(6, 0, -6, 0);
    if (field.text.empty()) {
        drawLine(painter, field.placeholder, env, inner, kLeading, Color::secondary());
    } else if (placed.kind() == ViewKind::SecureField) {
        // One bullet per character, not per byte.
        const auto characters = QString::fromStdString(field.text).size();
        drawLine(painter, QString(characters, QChar(0x2022)).toStdString(), env, inner, kLeading);
    } else {
        drawLine(painter, field.text, env, inner, kLeading);
    }
}

void paintEditor(QPainter& painter, const PlacedView& placed) {
    const auto& field = placed.data().as<TextFieldContent>();
    if (!field.editor.backgroundHidden && !field.editor.plainStyle)
        drawBezel(painter, placed.frame, 0, kBezelFill, kBezelLine);
    TextContent content;
    content.runs.emplace_back();
    content.runs.back().text = field.text;
    const QRectF inner = placed.frame.adjusted(4, 4, -4, -4);
    painter.save();
    painter.setClipRect(placed.frame, Qt::IntersectClip);
    PreparedText::make(content, envOf(placed), inner.width(), inner.height())
        ->draw(painter, inner.topLeft());
    painter.restore();
}

void paintToggle(QPainter& painter, const PlacedView& placed) {
    const bool on = placed.data().as<ToggleContent>().isOn;
    const ToggleStyle style = envOf(placed).controls.toggle;
    const QColor tint = tintOf(placed);
    const auto indicator = toggleIndicator(placed.frame, style);
    if (!indicator) {
        drawBezel(painter, placed.frame, 5, on ? tint.lighter(170) : kBezelFill, kBezelLine);
    } else if (style == ToggleStyle::Switch) {
        const double radius = indicator->height() / 2;
        drawBezel(painter, *indicator, radius, on ? tint : kTrack, Qt::transparent);
        QRectF knob(0, 0, indicator->height() - 2, indicator->height() - 2);
        knob.moveCenter(QPointF(on ? indicator->right() - radius : indicator->left() + radius,
                                indicator->center().y()));
        painter.save();
        painter.setPen(QPen(kBezelLine, 0.5));
        painter.setBrush(Qt::white);
        painter.drawEllipse(knob);
        painter.restore();
    } else {
        drawBezel(painter, *indicator, 3, on ? tint : kBezelFill, on ? tint : kBezelLine);
        if (on) {
            QPainterPath check;
            const QRectF r = indicator->adjusted(3, 3, -3, -3);
            check.moveTo(r.left(), r.center().y());
            check.lineTo(r.left() + r.width() * 0.4, r.bottom());
            check.lineTo(r.right(), r.top());
            painter.save();
            painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(check);
            painter.restore();
        }
    }
    paintChildren(painter, placed);
}

double fraction(double value, double minimum, double maximum) {
    if (!(maximum > minimum)) return 0;
    return std::clamp((value - minimum) / (maximum - minimum), 0.0, 1.0);
}

void paintBar(QPainter& painter, const QRectF& track, double done, const QColor& tint) {
    const double radius = track.height() / 2;
    drawBezel(painter, track, radius, kTrack, Qt::transparent);
    if (done > 0)
        drawBezel(painter, QRectF(track.topLeft(), QSizeF(track.width() * done, track.height())),
                  radius, tint, Qt::transparent);
}

void paintSlider(QPainter& painter, const PlacedView& placed) {
    const auto& slider = placed.data().as<SliderContent>();
    const double done = fraction(slider.value, slider.minimum, slider.maximum);
    const QRectF track = sliderTrack(placed.frame);
    paintBar(painter, track, done, tintOf(placed));
    painter.save();
    painter.setPen(QPen(kBezelLine, 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(track.left() + track.width() * done, track.center().y()),
                        kSliderKnob / 2, kSliderKnob / 2);
    painter.restore();
}

void paintPicker(QPainter& painter, const PlacedView& placed) {
    const auto& picker = placed.data().as<PickerContent>();
    const Environment& env = envOf(placed);
    const PickerGeometry g = pickerGeometry(picker, env, placed.frame.topLeft());
    drawLine(painter, picker.label, env, g.labelRect, kLeading);
    const auto selected =
        std::find_if(picker.options.begin(), picker.options.end(),
                     [&](const PickerOption& o) { return o.value == picker.selection; });
    if (!g.boxRect.isEmpty()) {
        drawBezel(painter, g.boxRect, 5, kBezelFill, kBezelLine);
        if (selected != picker.options.end()) {
            drawLine(painter, selected->label, env, g.boxRect.adjusted(8, 0, -20, 0), kLeading);
        }
        QPainterPath arrow;
        const QPointF c(g.boxRect.right() - 10, g.boxRect.center().y());
        arrow.moveTo(c + QPointF(-3, -1.5));
        arrow.lineTo(c + QPointF(0, 1.5));
        arrow.lineTo(c + QPointF(3, -1.5));
        painter.save();
        painter.setPen(
            QPen(env.resolve(Color::secondary()), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(arrow);
        painter.restore();
        return;
    }
    const bool segmented = env.controls.picker == PickerStyle::Segmented;
    for (std::size_t i = 0; i < g.optionRects.size(); ++i) {
        const bool chosen = picker.options[i].value == picker.selection;
        const QRectF& r = g.optionRects[i];
        if (segmented) {
            drawBezel(painter, r, 5, chosen ? tintOf(placed) : kBezelFill, kBezelLine);
            drawLine(painter, picker.options[i].label, env, r, Alignment::center(),
                     chosen ? std::optional(Color::white()) : std::nullopt);
        } else {
            const QRectF dot(r.x(), r.center().y() - kCheckboxSide / 2, kCheckboxSide,
                             kCheckboxSide);
            painter.save();
            painter.setPen(QPen(chosen ? tintOf(placed) : kBezelLine, 1));
            painter.setBrush(chosen ? tintOf(placed) : kBezelFill);
            painter.drawEllipse(dot.adjusted(0.5, 0.5, -0.5, -0.5));
            if (chosen) {
                painter.setBrush(Qt::white);
                painter.setPen(Qt::NoPen);
                painter.drawEllipse(dot.center(), 3, 3);
            }
            painter.restore();
            drawLine(painter, picker.options[i].label, env, r.adjusted(kCheckboxSide + 6, 0, 0, 0),
                     kLeading);
        }
    }
}

// A ring filled clockwise: whole rings from 12 o'clock, open ones (a gauge's
// arc) symmetric about the top with their gap at the bottom.
void paintRing(QPainter& painter, const QRectF& box, double done, const QColor& tint,
               double sweepDegrees) {
    painter.save();
    const double start = sweepDegrees >= 360 ? 90 : 90 + sweepDegrees / 2;
    const double thickness = std::max(3.0, std::min(box.width(), box.height()) / 10);
    painter.setPen(QPen(kTrack, thickness, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(box, static_cast<int>(start * 16), static_cast<int>(-sweepDegrees * 16));
    if (done > 0) {
        painter.setPen(QPen(tint, thickness, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(box, static_cast<int>(start * 16),
                        static_cast<int>(-sweepDegrees * done * 16));
    }
    painter.restore();
}

void paintProgress(QPainter& painter, const PlacedView& placed) {
    const auto& progress = placed.data().as<ProgressContent>();
    const Environment& env = envOf(placed);
    const QRectF& f = placed.frame;
    if (!circularProgress(progress, env.controls.progress)) {
        const QRectF label(f.x(), f.y(), f.width(), f.height() - kBarThickness - 4);
        drawLine(painter, progress.label, env, label, kLeading);
        const QRectF track(f.x(), f.bottom() - kBarThickness, f.width(), kBarThickness);
        if (progress.value) {
            paintBar(painter, track, std::clamp(*progress.value, 0.0, 1.0), tintOf(placed));
        } else {
            paintSweepingBar(painter, track, kTrack, tintOf(placed), paintTime());
        }
        return;
    }
    const double side = spinnerSide(progress, f.size());
    const double inset = side / 10;
    const QRectF box(f.x() + inset, f.center().y() - side / 2 + inset, side - 2 * inset,
                     side - 2 * inset);
    if (progress.value) {
        paintRing(painter, box, std::clamp(*progress.value, 0.0, 1.0), tintOf(placed), 360);
    } else {
        paintSpinner(painter, box, env.resolve(Color::secondary()), paintTime());
    }
    drawLine(painter, progress.label, env,
             QRectF(f.x() + side + kControlGap, f.y(),
                    std::max(0.0, f.width() - side - kControlGap), f.height()),
             kLeading);
}

void paintGauge(QPainter& painter, const PlacedView& placed) {
    const auto& gauge = placed.data().as<GaugeContent>();
    const double done = fraction(gauge.value, gauge.minimum, gauge.maximum);
    const GaugeStyle style = envOf(placed).controls.gauge;
    const QRectF& f = placed.frame;
    if (style == GaugeStyle::AccessoryCircular || style == GaugeStyle::AccessoryCircularCapacity) {
        paintRing(painter, f.adjusted(3, 3, -3, -3), done, tintOf(placed),
                  style == GaugeStyle::AccessoryCircular ? 270 : 360);
    } else {
        // The bar sits under the label row, or at the top when there is none.
        double barTop = f.y();
        for (const auto& child : placed.children) {
            if (child.slot == SlotName::Label || child.slot == SlotName::CurrentValueLabel) {
                barTop = std::max(barTop, child.frame.bottom() + 4);
            }
        }
        paintBar(painter, QRectF(f.x(), barTop, f.width(), kBarThickness), done, tintOf(placed));
    }
    paintChildren(painter, placed);
}

void paintButton(QPainter& painter, const PlacedView& placed) {
    const Environment& env = envOf(placed);
    const ControlStyles& styles = env.controls;
    const double height = placed.frame.height();
    double radius = 5;
    switch (styles.buttonBorderShape) {
        case ButtonBorderShape::Capsule:
        case ButtonBorderShape::Circle:
            radius = height / 2;
            break;
        case ButtonBorderShape::RoundedRectangle:
            radius = styles.buttonCornerRadius.value_or(5);
            break;
        case ButtonBorderShape::Automatic:
            break;
    }
    switch (styles.button) {
        case ButtonStyle::Automatic:
        case ButtonStyle::Bordered:
            drawBezel(painter, placed.frame, radius, kBezelFill, kBezelLine);
            break;
        case ButtonStyle::BorderedProminent:
            drawBezel(painter, placed.frame, radius, tintOf(placed), Qt::transparent);
            break;
        default:
            break;
    }
    paintChildren(painter, placed);
}

}  // namespace

namespace painters {

const KindPainter kField{faded<paintField>};
const KindPainter kEditor{faded<paintEditor>};
const KindPainter kToggle{faded<paintToggle>};
const KindPainter kSlider{faded<paintSlider>};
const KindPainter kPicker{faded<paintPicker>};
const KindPainter kProgress{paintProgress};
const KindPainter kGauge{paintGauge};
const KindPainter kButton{faded<paintButton>};

}  // namespace painters

}  // namespace zuv::kit
