// The embedded natives: web views, videos, maps, camera previews, canvases
// and charts. Those with live state paint through it and place what they
// hold as it says.

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/LiveNative.h"
#include "kit/host/KindHosting.h"
#include "kit/input/KindHits.h"
#include "kit/layout/LayoutPass.h"
#include "kit/paint/Painters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

QSizeF measureNative(LayoutPass&, const ViewData& view, ProposedSize proposal, const LayoutScope&) {
    const QSizeF ideal = view.as<NativeContent>().idealSize;
    return {proposal.width.value_or(ideal.width()), proposal.height.value_or(ideal.height())};
}

// Held views at their ideal sizes, where the native's placer puts them.
void placeNativeChildren(LayoutPass& pass, const ViewData& view, ProposedSize,
                         const LayoutScope& scope, PlacedView& out) {
    const auto& native = view.as<NativeContent>();
    const LayoutScope inner{scope.environment, std::nullopt};
    for (std::size_t i = 0; i < view.children.size(); ++i) {
        const View& child = view.children[i];
        const QSizeF size = pass.measure(child, ProposedSize{}, inner);
        const QPointF origin =
            native.placer ? native.placer->origin(i, out.frame.size(), size) : QPointF();
        pass.place(child, out.frame.topLeft() + origin, ProposedSize{}, inner, out);
    }
}

void paintNative(QPainter& painter, const PlacedView& placed) {
    const auto& native = placed.data().as<NativeContent>();
    if (native.drawing) {
        painter.save();
        painter.setClipRect(placed.frame, Qt::IntersectClip);
        native.drawing->paint(painter, placed.frame, *placed.environment);
        paintChildren(painter, placed);
        painter.restore();
        return;
    }
    // The host puts a native widget here; until then a quiet placeholder.
    painter.fillRect(placed.frame, QColor::fromRgbF(0, 0, 0, 0.05f));
}

void fold(LiveNode& node, ShownEdit& edit) {
    if (!node.liveDrawing) return;
    edit.fold(&NativeContent::drawing, std::shared_ptr<const NativeDrawing>(node.liveDrawing));
    edit.fold(&NativeContent::placer, node.live->childPlacer());
}

std::string describeNative(const ViewData& view) {
    const auto& native = view.as<NativeContent>();
    Fields fields;
    fields.add("ideal", formatNumber(native.idealSize.width()) + "x" +
                            formatNumber(native.idealSize.height()));
    if (native.drawing) fields.add("drawing", native.drawing->describe());
    if (native.model) fields.add("model", native.model->describe());
    return fields.text();
}

const KindLayout kLayout{measureNative, placeNativeChildren, Sizing::Recomputed};
const KindPainter kPainter{paintNative};
constexpr KindHosting kHosting{.fold = fold};
constexpr KindParts kParts{kLayout, kPainter, &hits::kSolid, &kHosting, describeNative};

}  // namespace

const KindParts kWebViewKind = kParts;
const KindParts kVideoKind = kParts;
const KindParts kMapKind = kParts;
const KindParts kCameraPreviewKind = kParts;
const KindParts kCanvasKind = kParts;
const KindParts kChartKind = kParts;

}  // namespace zuv::kit::kinds
