// A progress view: a bar across the width offered, or a ring beside its
// label. Without a value it spins, paced by the host while in sight.

#include <algorithm>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/KindHosting.h"
#include "kit/input/KindHits.h"
#include "kit/layout/ControlGeometry.h"
#include "kit/layout/LayoutPass.h"
#include "kit/paint/ActivityIndicators.h"
#include "kit/paint/ControlDrawing.h"
#include "kit/paint/Painters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

QSizeF measureProgress(LayoutPass&, const ViewData& view, ProposedSize proposal,
                       const LayoutScope& scope) {
    const auto& progress = view.as<ProgressContent>();
    const QSizeF label = singleLineSize(progress.label, *scope.environment);
    if (circularProgress(progress, scope.environment->controls.progress)) {
        if (scope.framed && progress.label.empty() && proposal.width && proposal.height) {
            const double side = std::min(*proposal.width, *proposal.height);
            return {side, side};
        }
        return {kSpinnerSide + (label.width() > 0 ? kControlGap + label.width() : 0),
                std::max(kSpinnerSide, label.height())};
    }
    return {proposal.width.value_or(std::max(kDefaultControlWidth, label.width())),
            kBarThickness + (label.height() > 0 ? label.height() + 4 : 0)};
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

bool indeterminate(const PlacedView& placed) {
    return !placed.data().as<ProgressContent>().value;
}

std::string describeProgress(const ViewData& view) {
    const auto& progress = view.as<ProgressContent>();
    Fields fields;
    fields.add("value", progress.value);
    if (!progress.label.empty()) fields.addQuoted("label", progress.label);
    return fields.text();
}

const KindLayout kLayout{measureProgress, placeNothing};
const KindPainter kPainter{paintProgress};
const KindHosting kHosting{.busy = indeterminate};

}  // namespace

const KindParts kProgressKind{kLayout, kPainter, &hits::kControl, &kHosting, describeProgress};

}  // namespace zuv::kit::kinds
